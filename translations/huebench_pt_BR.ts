<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>TColourHistory</name>
    <message>
        <source>Add current colour</source>
        <translation>Adicionar cor atual</translation>
    </message>
    <message>
        <source>Add the current colour to the palette</source>
        <translation>Adicionar a cor atual à paleta</translation>
    </message>
    <message>
        <source>colour %1</source>
        <extracomment>Undo step of a colour change; %1 is the new colour&apos;s hex code.</extracomment>
        <translation>cor %1</translation>
    </message>
    <message>
        <source>Added %1 to &quot;%2&quot;</source>
        <translation>%1 adicionada a &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>TColourTransfer</name>
    <message>
        <source>Not a colour: &quot;%1&quot; (%2)</source>
        <translation>Não é uma cor: &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>Outside sRGB: &quot;%1&quot; is shown gamut-mapped as %2</source>
        <translation>Fora do sRGB: &quot;%1&quot; é mostrada mapeada para a gama como %2</translation>
    </message>
    <message>
        <source>Outside sRGB: &quot;%1&quot; is shown gamut-mapped and opaque as %2</source>
        <translation>Fora do sRGB: &quot;%1&quot; é mostrada mapeada para a gama e opaca como %2</translation>
    </message>
    <message>
        <source>Alpha dropped: &quot;%1&quot; is shown opaque as %2</source>
        <translation>Alfa descartado: &quot;%1&quot; é mostrada opaca como %2</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Copy as hex</source>
        <translation>Copiar como hex</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Huebench shows one colour in eight colour models at once.
Without a display, run it under a virtual X server: xvfb-run huebench</source>
        <translation>O Huebench mostra uma cor em oito modelos de cor ao mesmo tempo.
Sem uma tela, execute-o em um servidor X virtual: xvfb-run huebench</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Exibe esta ajuda.</translation>
    </message>
    <message>
        <source>Displays the version.</source>
        <translation>Exibe a versão.</translation>
    </message>
    <message>
        <source>Picks a colour from the screen without opening the window, prints its hex code and exits (status 1 when cancelled). HUEBENCH_PICKER=portal or x11 chooses the desktop portal or the magnifier.</source>
        <translation>Captura uma cor da tela sem abrir a janela, imprime seu código hex e sai (status 1 se cancelado). HUEBENCH_PICKER=portal ou x11 escolhe o portal do desktop ou a lupa.</translation>
    </message>
    <message>
        <source>The colour to start with, in any CSS form: #rgb, #rrggbb, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), color-mix(), a relative colour such as oklch(from red l c h) or a CSS colour name (default black; a colour outside sRGB is gamut-mapped, alpha is dropped).</source>
        <translation>A cor inicial, em qualquer forma CSS: #rgb, #rrggbb, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), color-mix(), uma cor relativa como oklch(from red l c h) ou um nome de cor CSS (padrão: preto; uma cor fora do sRGB é mapeada para a gama, o alfa é descartado).</translation>
    </message>
    <message>
        <source>%1: %2 (see %1 --help)
</source>
        <translation>%1: %2 (veja %1 --help)
</translation>
    </message>
    <message>
        <source>--pick takes no colour</source>
        <translation>--pick não aceita cor</translation>
    </message>
    <message>
        <source>one colour at most</source>
        <translation>no máximo uma cor</translation>
    </message>
    <message>
        <source>not a colour: %1: %2</source>
        <translation>não é uma cor: %1: %2</translation>
    </message>
    <message>
        <source>%1: %2; to run without a screen, start it under a virtual X server: xvfb-run %1
</source>
        <translation>%1: %2; para executar sem tela, inicie-o em um servidor X virtual: xvfb-run %1
</translation>
    </message>
</context>
<context>
    <name>TContrastTab</name>
    <message>
        <source>AA normal text</source>
        <translation>AA texto normal</translation>
    </message>
    <message>
        <source>AA large text</source>
        <translation>AA texto grande</translation>
    </message>
    <message>
        <source>AAA normal text</source>
        <translation>AAA texto normal</translation>
    </message>
    <message>
        <source>AAA large text</source>
        <translation>AAA texto grande</translation>
    </message>
    <message>
        <source>Non-text (AA)</source>
        <translation>Não textual (AA)</translation>
    </message>
    <message>
        <source>✓ pass</source>
        <translation>✓ aprovado</translation>
    </message>
    <message>
        <source>✗ fail</source>
        <translation>✗ reprovado</translation>
    </message>
    <message>
        <source>Normal text (13 px): the quick brown fox</source>
        <translation>Texto normal (13 px): a rápida raposa marrom</translation>
    </message>
    <message>
        <source>Large text (24 px)</source>
        <translation>Texto grande (24 px)</translation>
    </message>
    <message>
        <source>Contrast sample</source>
        <translation>Amostra de contraste</translation>
    </message>
    <message>
        <source>The colour as text on the background. Paste (Ctrl+V) or drop a colour here to make it the background.</source>
        <translation>A cor como texto sobre o fundo. Cole (Ctrl+V) ou solte uma cor aqui para torná-la o fundo.</translation>
    </message>
    <message>
        <source>&amp;Background:</source>
        <translation>&amp;Fundo:</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>The background: type or paste a colour and press Enter</source>
        <translation>O fundo: digite ou cole uma cor e pressione Enter</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Trocar</translation>
    </message>
    <message>
        <source>Swap colour and background</source>
        <translation>Trocar cor e fundo</translation>
    </message>
    <message>
        <source>The background becomes the colour and the colour the background</source>
        <translation>O fundo passa a ser a cor, e a cor, o fundo</translation>
    </message>
    <message>
        <source>Pick…</source>
        <extracomment>A small button beside the background&apos;s field: pick the background from the screen.</extracomment>
        <translation>Capturar…</translation>
    </message>
    <message>
        <source>Pick the background from the screen</source>
        <translation>Capturar o fundo da tela</translation>
    </message>
    <message>
        <source>Picks the background from anywhere on the screen</source>
        <translation>Captura o fundo de qualquer lugar da tela</translation>
    </message>
    <message>
        <source>WCAG 2.2 contrast ratio:</source>
        <translation>Razão de contraste WCAG 2.2:</translation>
    </message>
    <message>
        <source>WCAG contrast ratio</source>
        <translation>Razão de contraste WCAG</translation>
    </message>
    <message>
        <source>%1 (%2:1):</source>
        <extracomment>A pass mark&apos;s name and its least ratio: &quot;AA normal text (4.5:1):&quot;.</extracomment>
        <translation>%1 (%2:1):</translation>
    </message>
    <message>
        <source>APCA Lc:</source>
        <translation>APCA Lc:</translation>
    </message>
    <message>
        <source>APCA lightness contrast</source>
        <translation>Contraste de luminosidade APCA</translation>
    </message>
    <message>
        <source>&amp;Target:</source>
        <translation>&amp;Meta:</translation>
    </message>
    <message>
        <source>What &quot;Make it pass&quot; aims at: a WCAG level or an APCA lightness contrast</source>
        <translation>O que &quot;Fazer passar&quot; busca: um nível WCAG ou um contraste de luminosidade APCA</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredito</translation>
    </message>
    <message>
        <source>Make it pass</source>
        <translation>Fazer passar</translation>
    </message>
    <message>
        <source>Changes the colour&apos;s OKLCH lightness by the least that reaches the target, keeping hue and chroma as far as sRGB allows (Ctrl+Z takes it back)</source>
        <translation>Altera a luminosidade OKLCH da cor o mínimo necessário para atingir a meta, mantendo matiz e croma até onde o sRGB permitir (Ctrl+Z desfaz)</translation>
    </message>
    <message>
        <source>✓ Reaches %1</source>
        <extracomment>The verdict&apos;s first line: whether the chosen target is reached, then the target.</extracomment>
        <translation>✓ Atinge %1</translation>
    </message>
    <message>
        <source>✗ Below %1</source>
        <translation>✗ Abaixo de %1</translation>
    </message>
    <message>
        <source>No lightness of this colour reaches %1 on this background</source>
        <translation>Nenhuma luminosidade desta cor atinge %1 neste fundo</translation>
    </message>
    <message>
        <source>&quot;Make it pass&quot;</source>
        <translation>&quot;Fazer passar&quot;</translation>
    </message>
    <message>
        <source>all values</source>
        <translation>todos os valores</translation>
    </message>
    <message>
        <source>Copy background as hex</source>
        <translation>Copiar fundo como hex</translation>
    </message>
    <message>
        <source>Paste as background</source>
        <translation>Colar como fundo</translation>
    </message>
    <message>
        <source>Pick background from screen</source>
        <translation>Capturar fundo da tela</translation>
    </message>
</context>
<context>
    <name>TDisplay</name>
    <message>
        <source>cannot open the X display &apos;%1&apos;</source>
        <translation>não foi possível abrir o display X &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot find the Wayland display &apos;%1&apos;</source>
        <translation>não foi possível encontrar o display Wayland &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no display (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>nenhum display (nem DISPLAY nem WAYLAND_DISPLAY está definido)</translation>
    </message>
</context>
<context>
    <name>TGenerateTab</name>
    <message>
        <source>Complementary</source>
        <translation>Complementar</translation>
    </message>
    <message>
        <source>Analogous</source>
        <translation>Análoga</translation>
    </message>
    <message>
        <source>Triadic</source>
        <translation>Triádica</translation>
    </message>
    <message>
        <source>Split-complementary</source>
        <translation>Complementar dividida</translation>
    </message>
    <message>
        <source>Tetradic</source>
        <translation>Tetrádica</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrada</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Monocromática</translation>
    </message>
    <message>
        <source>Tints</source>
        <translation>Tons claros</translation>
    </message>
    <message>
        <source>Shades</source>
        <translation>Tons escuros</translation>
    </message>
    <message>
        <source>Tones</source>
        <translation>Tons acinzentados</translation>
    </message>
    <message>
        <source>Design scale 50–950</source>
        <translation>Escala de design 50–950</translation>
    </message>
    <message>
        <source>harmony</source>
        <translation>harmonia</translation>
    </message>
    <message>
        <source>scale</source>
        <translation>escala</translation>
    </message>
    <message>
        <source>blend</source>
        <translation>mistura</translation>
    </message>
    <message>
        <source>Harmony</source>
        <translation>Harmonia</translation>
    </message>
    <message>
        <source>Colours whose OKLCH hues are turned from the colour&apos;s</source>
        <translation>Cores com matizes OKLCH girados em relação ao da cor</translation>
    </message>
    <message>
        <source>Harmony:</source>
        <translation>Harmonia:</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Abertura</translation>
    </message>
    <message>
        <source>How far analogous and split-complementary hues spread, in degrees</source>
        <translation>Quanto os matizes análogos e complementares divididos se afastam, em graus</translation>
    </message>
    <message>
        <source>Spread:</source>
        <translation>Abertura:</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Tints towards white, shades towards black, tones towards grey, or a design system&apos;s scale 50 to 950 in even OKLCH lightness steps</source>
        <translation>Tons claros rumo ao branco, tons escuros rumo ao preto, tons acinzentados rumo ao cinza, ou a escala 50 a 950 de um design system em passos iguais de luminosidade OKLCH</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Escala:</translation>
    </message>
    <message>
        <source>Scale steps</source>
        <translation>Passos da escala</translation>
    </message>
    <message>
        <source>How many colours the tints, shades or tones have</source>
        <translation>Quantas cores têm os tons claros, escuros ou acinzentados</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Passos:</translation>
    </message>
    <message>
        <source>Blend to colour</source>
        <translation>Cor final da mistura</translation>
    </message>
    <message>
        <source>The colour the blend goes to: type, paste or drop any colour the window takes, or pick it</source>
        <translation>A cor à qual a mistura chega: digite, cole ou solte qualquer cor que a janela aceite, ou capture-a</translation>
    </message>
    <message>
        <source>Blend to:</source>
        <translation>Misturar com:</translation>
    </message>
    <message>
        <source>Pick the blend&apos;s colour from the screen</source>
        <translation>Capturar da tela a cor final da mistura</translation>
    </message>
    <message>
        <source>Picks the colour the blend goes to from anywhere on the screen</source>
        <translation>Captura de qualquer lugar da tela a cor à qual a mistura chega</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>Capturar…</translation>
    </message>
    <message>
        <source>Blend steps</source>
        <translation>Passos da mistura</translation>
    </message>
    <message>
        <source>How many colours the blend has, both ends included</source>
        <translation>Quantas cores a mistura tem, incluindo as duas pontas</translation>
    </message>
    <message>
        <source>Blend space</source>
        <translation>Espaço da mistura</translation>
    </message>
    <message>
        <source>The space the colours are mixed in, as CSS color-mix() takes it</source>
        <translation>O espaço em que as cores são misturadas, como o color-mix() do CSS o aceita</translation>
    </message>
    <message>
        <source>In:</source>
        <translation>Em:</translation>
    </message>
    <message>
        <source>Hue method</source>
        <translation>Método de matiz</translation>
    </message>
    <message>
        <source>Which way round the hue circle the blend goes (spaces with a hue only)</source>
        <translation>Em que sentido a mistura percorre o círculo de matizes (só espaços com matiz)</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Matiz:</translation>
    </message>
    <message>
        <source>Swatches of the %1</source>
        <translation>Amostras da %1</translation>
    </message>
    <message>
        <source>Click (or Enter) to take a colour, drag one out, or right-click to copy it</source>
        <translation>Clique (ou Enter) para usar uma cor, arraste uma para fora ou clique com o botão direito para copiá-la</translation>
    </message>
    <message>
        <source>Add all to a new palette</source>
        <translation>Adicionar todas a uma nova paleta</translation>
    </message>
    <message>
        <source>Add the %1&apos;s colours to a new palette</source>
        <translation>Adicionar as cores da %1 a uma nova paleta</translation>
    </message>
    <message>
        <source>Copy as CSS variables</source>
        <translation>Copiar como variáveis CSS</translation>
    </message>
    <message>
        <source>Copy the %1 as CSS variables</source>
        <translation>Copiar a %1 como variáveis CSS</translation>
    </message>
    <message>
        <source>Copy as design tokens</source>
        <translation>Copiar como design tokens</translation>
    </message>
    <message>
        <source>Copy the %1 as design tokens (W3C JSON)</source>
        <translation>Copiar a %1 como design tokens (W3C JSON)</translation>
    </message>
    <message>
        <source>Design scale</source>
        <translation>Escala de design</translation>
    </message>
    <message>
        <source>Blend %1 to %2</source>
        <translation>Mistura de %1 a %2</translation>
    </message>
    <message>
        <source>Added the palette %1</source>
        <translation>Paleta %1 adicionada</translation>
    </message>
    <message>
        <source>the %1 as CSS variables</source>
        <translation>a %1 como variáveis CSS</translation>
    </message>
    <message>
        <source>the %1 as design tokens</source>
        <translation>a %1 como design tokens</translation>
    </message>
    <message>
        <source>Copy as %1</source>
        <translation>Copiar como %1</translation>
    </message>
</context>
<context>
    <name>THBForm</name>
    <message>
        <source>Library %1</source>
        <extracomment>About box: the colour library&apos;s version text follows.</extracomment>
        <translation>Biblioteca %1</translation>
    </message>
    <message>
        <source>WWW: %1</source>
        <translation>WWW: %1</translation>
    </message>
    <message>
        <source>e-mail: %1</source>
        <translation>e-mail: %1</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Sun radiation wavelength in nanometres</source>
        <translation>Comprimento de onda da radiação solar em nanômetros</translation>
    </message>
    <message>
        <source>Temperature of black body in kelvins</source>
        <translation>Temperatura do corpo negro em kelvins</translation>
    </message>
    <message>
        <source>Spectrum from 380 to 780 nanometres</source>
        <translation>Espectro de 380 a 780 nanômetros</translation>
    </message>
    <message>
        <source>Black body colours from 1000 to 100000 kelvins</source>
        <translation>Cores do corpo negro de 1000 a 100000 kelvins</translation>
    </message>
    <message>
        <source>HSV colour circle</source>
        <translation>Círculo de cores HSV</translation>
    </message>
    <message>
        <source>CIE xy chromaticity diagram</source>
        <translation>Diagrama de cromaticidade CIE xy</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>Opens the Qt colour-selection dialog on the current colour</source>
        <translation>Abre o diálogo de seleção de cores do Qt com a cor atual</translation>
    </message>
    <message>
        <source>%1 colour %2</source>
        <extracomment>Accessible name of a colour panel: its caption (R, G, RGB, ...), then its hex code.</extracomment>
        <translation>%1 cor %2</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <extracomment>Said by the screen reader after a copy: %1 is the copied text or what it is (&quot;all values&quot;).</extracomment>
        <translation>Copiado: %1</translation>
    </message>
    <message>
        <source>Copy as hex</source>
        <translation>Copiar como hex</translation>
    </message>
    <message>
        <source>Copy as rgb()</source>
        <translation>Copiar como rgb()</translation>
    </message>
    <message>
        <source>Copy as hsl()</source>
        <translation>Copiar como hsl()</translation>
    </message>
    <message>
        <source>all values</source>
        <translation>todos os valores</translation>
    </message>
    <message>
        <source>WaveLength</source>
        <extracomment>A page of the model page book, as a screen reader names it.</extracomment>
        <translation>Compr. de onda</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>RGB Panels</source>
        <translation>Painéis RGB</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>HSV Circle</source>
        <translation>Círculo HSV</translation>
    </message>
    <message>
        <source>xy coordinates</source>
        <translation>Coord. xy</translation>
    </message>
    <message>
        <source>Copy hex code to clipboard</source>
        <extracomment>Button of the main window; the text must fit 185 pixels at the default font (the fit test checks).</extracomment>
        <translation>Copiar código hex</translation>
    </message>
    <message>
        <source>Standard color dialog</source>
        <translation>Diálogo de cores padrão</translation>
    </message>
    <message>
        <source>Opens standard Windows color-selection dialog</source>
        <translation>Abre o diálogo padrão de seleção de cores do Windows</translation>
    </message>
    <message>
        <source>Visit WWW pages</source>
        <translation>Visitar páginas WWW</translation>
    </message>
    <message>
        <source>Visit my free download page</source>
        <translation>Visite minha página de downloads gratuitos</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Button of the main window (opens the About box); fits 73 pixels.</extracomment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of the main window (closes the window); fits 73 pixels.</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Slider name on the RGB page; short (about 45 pixels), abbreviate with a full stop as the English does.</extracomment>
        <translation>Verm.</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Brigh.</source>
        <extracomment>&quot;Brightness&quot;, abbreviated to fit about 45 pixels.</extracomment>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Mag.</source>
        <extracomment>&quot;Magenta&quot;, abbreviated to fit about 45 pixels.</extracomment>
        <translation>Mag.</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amar.</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Matiz</translation>
    </message>
    <message>
        <source>Satur.</source>
        <extracomment>&quot;Saturation&quot;, abbreviated to fit about 45 pixels.</extracomment>
        <translation>Satur.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Gam.</source>
        <extracomment>&quot;Gamma&quot;, abbreviated to fit about 45 pixels.</extracomment>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Sun radiation wavelength [nm]</source>
        <translation>Comprimento de onda da radiação solar [nm]</translation>
    </message>
    <message>
        <source>Temperature of black body [K]</source>
        <translation>Temperatura do corpo negro [K]</translation>
    </message>
    <message>
        <source> Color coord. </source>
        <extracomment>Frame title over the model choice, &quot;Colour coordinates&quot; abbreviated; keep the spaces on both sides.</extracomment>
        <translation> Coord. cor </translation>
    </message>
    <message>
        <source>Radiation coordinates (for displays): Red Blue Green</source>
        <translation>Coordenadas de radiação (para monitores): Vermelho Azul Verde</translation>
    </message>
    <message>
        <source>Absorbsion coordinates (for printers): Cyan Magenta Yellow (Black)</source>
        <translation>Coordenadas de absorção (para impressoras): Ciano Magenta Amarelo (Preto)</translation>
    </message>
    <message>
        <source>Hue Saturation Value</source>
        <translation>Matiz Saturação Valor</translation>
    </message>
    <message>
        <source>Color differences nonlinear coordinates (derived from tristimulus luma, blue-luma, red-luma)</source>
        <translation>Coordenadas não lineares de diferença de cor (derivadas do luma, luma-azul e luma-vermelho triestímulos)</translation>
    </message>
    <message>
        <source>Chromaticity coordinates and luminance</source>
        <translation>Coordenadas de cromaticidade e luminância</translation>
    </message>
    <message>
        <source>Perceptualy uniform color system</source>
        <translation>Sistema de cores perceptualmente uniforme</translation>
    </message>
    <message>
        <source>w.length</source>
        <extracomment>&quot;wavelength&quot; abbreviated; radio button 75 pixels wide.</extracomment>
        <translation>c. onda</translation>
    </message>
    <message>
        <source>temp.</source>
        <extracomment>&quot;temperature&quot; abbreviated; radio button 65 pixels wide.</extracomment>
        <translation>temp.</translation>
    </message>
    <message>
        <source>RGB red:</source>
        <extracomment>Name of a value on the &quot;Parameters&quot; page; the value starts 116 pixels to the right.</extracomment>
        <translation>RGB vermelho:</translation>
    </message>
    <message>
        <source>RGB green:</source>
        <translation>RGB verde:</translation>
    </message>
    <message>
        <source>RGB blue:</source>
        <translation>RGB azul:</translation>
    </message>
    <message>
        <source>Brightness (Br):</source>
        <translation>Brilho (Br):</translation>
    </message>
    <message>
        <source>Luminance (Y):</source>
        <translation>Luminância (Y):</translation>
    </message>
    <message>
        <source>Lightness (L*):</source>
        <translation>Luminos. (L*):</translation>
    </message>
    <message>
        <source>Luma (Y&apos;):</source>
        <translation>Luma (Y&apos;):</translation>
    </message>
    <message>
        <source>HTML hex:</source>
        <translation>Hex HTML:</translation>
    </message>
    <message>
        <source>24-bit Integer:</source>
        <translation>Inteiro 24 bits:</translation>
    </message>
    <message>
        <source>RGB/CMY Panels</source>
        <translation>Painéis RGB/CMY</translation>
    </message>
    <message>
        <source>Huebench 2 / Color coordinates</source>
        <translation>Huebench 2 / Coordenadas de cor</translation>
    </message>
</context>
<context>
    <name>TMarsCaption</name>
    <message>
        <source>Close</source>
        <extracomment>Accessible name of a caption button.</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Window menu</source>
        <extracomment>Accessible name of the caption&apos;s icon button, which opens the window menu.</extracomment>
        <translation>Menu da janela</translation>
    </message>
</context>
<context>
    <name>TMorePanel</name>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>&amp;Spaces</source>
        <translation>&amp;Espaços</translation>
    </message>
    <message>
        <source>The colour in today&apos;s CSS forms</source>
        <translation>A cor nas formas CSS atuais</translation>
    </message>
    <message>
        <source>Co&amp;ntrast</source>
        <translation>Co&amp;ntraste</translation>
    </message>
    <message>
        <source>The colour as text on a background: WCAG and APCA contrast</source>
        <translation>A cor como texto sobre um fundo: contraste WCAG e APCA</translation>
    </message>
    <message>
        <source>&amp;Vision</source>
        <translation>&amp;Visão</translation>
    </message>
    <message>
        <source>The colour as seen with colour-vision deficiencies</source>
        <translation>A cor como é vista com deficiências de visão de cores</translation>
    </message>
    <message>
        <source>&amp;Palette</source>
        <translation>&amp;Paleta</translation>
    </message>
    <message>
        <source>The colours you settled on, and your palettes</source>
        <translation>As cores que você escolheu e suas paletas</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;Gerar</translation>
    </message>
    <message>
        <source>Harmonies, scales and blends made from the colour</source>
        <translation>Harmonias, escalas e misturas feitas a partir da cor</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>Capturar…</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Capturar da tela</translation>
    </message>
</context>
<context>
    <name>TMoreSwitch</name>
    <message>
        <source>More ▾</source>
        <extracomment>Button that opens the panel under the window; the arrow shows it opens.</extracomment>
        <translation>Mais ▾</translation>
    </message>
    <message>
        <source>Less ▴</source>
        <translation>Menos ▴</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Colour forms, contrast, colour vision and palettes (%1)</source>
        <translation>Formas de cor, contraste, visão de cores e paletas (%1)</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written</source>
        <translation>Não foi possível gravar o arquivo de configurações %1</translation>
    </message>
</context>
<context>
    <name>TPaletteCheckView</name>
    <message>
        <source>Check of &quot;%1&quot;</source>
        <translation>Verificação de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&amp;Target:</source>
        <translation>&amp;Meta:</translation>
    </message>
    <message>
        <source>What every pair is held against: a WCAG level or an APCA lightness contrast</source>
        <translation>Critério aplicado a cada par: um nível WCAG ou um contraste de luminosidade APCA</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>&amp;Contrast of each colour (row) as text on each (column) as background:</source>
        <translation>&amp;Contraste de cada cor (linha) como texto sobre cada uma (coluna) como fundo:</translation>
    </message>
    <message>
        <source>Contrast grid</source>
        <translation>Grade de contraste</translation>
    </message>
    <message>
        <source>Pairs that become hard to tell apart (ΔEOK of the simulated pair below %1):</source>
        <translation>Pares que ficam difíceis de distinguir (ΔEOK do par simulado abaixo de %1):</translation>
    </message>
    <message>
        <source>Colour-vision conflicts</source>
        <translation>Conflitos de visão de cores</translation>
    </message>
    <message>
        <source>%1: %2 and %3 (ΔEOK %4; %5 with normal vision)</source>
        <extracomment>A colour-vision conflict: the deficiency, the two colours, ΔEOK as simulated and as seen.</extracomment>
        <translation>%1: %2 e %3 (ΔEOK %4; %5 com visão normal)</translation>
    </message>
    <message>
        <source>None: every pair stays apart for all four deficiencies</source>
        <translation>Nenhum: todos os pares continuam distintos nas quatro deficiências</translation>
    </message>
    <message>
        <source>the same colour</source>
        <translation>a mesma cor</translation>
    </message>
    <message>
        <source>%1 %2
Lc %3</source>
        <extracomment>A grid cell: the pass mark, the WCAG ratio, the APCA Lc on a second line.</extracomment>
        <translation>%1 %2
Lc %3</translation>
    </message>
    <message>
        <source>%1 on %2: %3, Lc %4, %5 %6</source>
        <extracomment>A grid cell read out or shown as a tooltip.</extracomment>
        <translation>%1 sobre %2: %3, Lc %4, %5 %6</translation>
    </message>
    <message>
        <source>reaches</source>
        <translation>atinge</translation>
    </message>
    <message>
        <source>below</source>
        <translation>abaixo de</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n ordered pairs reach the target</source>
        <extracomment>The check&apos;s summary: %1 pairs of %n reach the target; the conflicts follow.</extracomment>
        <translation>
            <numerusform>%1 de %n par ordenado atinge a meta</numerusform>
            <numerusform>%1 de %n pares ordenados atingem a meta</numerusform>
        </translation>
    </message>
    <message>
        <source>1 colour-vision conflict</source>
        <translation>1 conflito de visão de cores</translation>
    </message>
    <message numerus="yes">
        <source>%n colour-vision conflicts</source>
        <translation>
            <numerusform>%n conflito de visão de cores</numerusform>
            <numerusform>%n conflitos de visão de cores</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPaletteFiles</name>
    <message>
        <source>GIMP palette</source>
        <extracomment>A kind of palette file in the file dialog&apos;s list of filters.</extracomment>
        <translation>Paleta do GIMP</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>Propriedades personalizadas CSS</translation>
    </message>
    <message>
        <source>Huebench JSON</source>
        <translation>JSON do Huebench</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Texto simples</translation>
    </message>
    <message>
        <source>Palette files (%1)</source>
        <translation>Arquivos de paleta (%1)</translation>
    </message>
    <message>
        <source>%1: not a palette file (.gpl, .ase, .css, .json or .txt)</source>
        <translation>%1: não é um arquivo de paleta (.gpl, .ase, .css, .json ou .txt)</translation>
    </message>
    <message>
        <source>%1: not a palette file name</source>
        <translation>%1: não é um nome de arquivo de paleta</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
</context>
<context>
    <name>TPaletteTab</name>
    <message>
        <source>Check…</source>
        <translation>Verificar…</translation>
    </message>
    <message>
        <source>Check palette</source>
        <translation>Verificar paleta</translation>
    </message>
    <message>
        <source>Contrast of every pair of the palette&apos;s colours, and the pairs colour-vision deficiencies make hard to tell apart</source>
        <translation>Contraste de cada par de cores da paleta e os pares que deficiências de visão de cores tornam difíceis de distinguir</translation>
    </message>
</context>
<context>
    <name>TPortalRequest</name>
    <message>
        <source>no desktop portal on the session bus</source>
        <translation>nenhum portal do desktop no barramento de sessão</translation>
    </message>
    <message>
        <source>the desktop portal did not answer within %1 s</source>
        <translation>o portal do desktop não respondeu em %1 s</translation>
    </message>
    <message>
        <source>the session bus went away</source>
        <translation>o barramento de sessão desapareceu</translation>
    </message>
    <message>
        <source>the desktop portal refused (%1)</source>
        <translation>o portal do desktop recusou (%1)</translation>
    </message>
    <message>
        <source>no session bus to reach the desktop portal</source>
        <translation>nenhum barramento de sessão para alcançar o portal do desktop</translation>
    </message>
    <message>
        <source>the desktop portal left the session bus before it answered</source>
        <translation>o portal do desktop saiu do barramento de sessão antes de responder</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s answer holds no colour</source>
        <translation>a resposta do portal do desktop não contém cor</translation>
    </message>
    <message>
        <source>the desktop portal ended the pick without a colour</source>
        <translation>o portal do desktop encerrou a captura sem uma cor</translation>
    </message>
</context>
<context>
    <name>TScreenGrab</name>
    <message>
        <source>reading the screen needs an X11 session</source>
        <translation>ler a tela requer uma sessão X11</translation>
    </message>
    <message>
        <source>this screen&apos;s pixel format cannot be read</source>
        <translation>o formato de pixel desta tela não pode ser lido</translation>
    </message>
    <message>
        <source>the X server refused to give the screen&apos;s pixels</source>
        <translation>o servidor X recusou fornecer os pixels da tela</translation>
    </message>
</context>
<context>
    <name>TScreenPick</name>
    <message>
        <source>huebench: picking cancelled
</source>
        <translation>huebench: captura cancelada
</translation>
    </message>
    <message>
        <source>huebench: cannot pick from the screen: %1
</source>
        <translation>huebench: não é possível capturar da tela: %1
</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Capturar da tela</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>Capturar uma cor da tela</translation>
    </message>
    <message>
        <source>Picking cancelled; the colour is unchanged</source>
        <translation>Captura cancelada; a cor não foi alterada</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: %1</source>
        <translation>Não é possível capturar da tela: %1</translation>
    </message>
</context>
<context>
    <name>TScreenPicker</name>
    <message>
        <source>Huebench magnifier</source>
        <translation>Lupa do Huebench</translation>
    </message>
    <message>
        <source>Magnifier</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>another program holds the pointer or the keyboard</source>
        <translation>outro programa está com o ponteiro ou o teclado</translation>
    </message>
    <message>
        <source>reading the screen needs an X11 session</source>
        <translation>ler a tela requer uma sessão X11</translation>
    </message>
    <message>
        <source>the pointer&apos;s place cannot be read</source>
        <translation>a posição do ponteiro não pode ser lida</translation>
    </message>
    <message>
        <source>the pointer cannot be moved</source>
        <translation>o ponteiro não pode ser movido</translation>
    </message>
</context>
<context>
    <name>TSpacesTab</name>
    <message>
        <source>CSS colour forms of the colour&apos;s bytes read as sRGB, as CSS reads them. Type or paste a colour into a row and press Enter to take it.</source>
        <translation>Formas de cor CSS dos bytes da cor lidos como sRGB, como o CSS os lê. Digite ou cole uma cor em uma linha e pressione Enter para usá-la.</translation>
    </message>
    <message>
        <source>%1 as CSS writes it: the colour&apos;s bytes read as sRGB. Type or paste a colour here and press Enter to take it.</source>
        <translation>%1 como o CSS o escreve: os bytes da cor lidos como sRGB. Digite ou cole uma cor aqui e pressione Enter para usá-la.</translation>
    </message>
    <message>
        <source>
Its L is CIELAB lightness of sRGB (D50, as CSS has it); the &quot;Parameters&quot; page&apos;s Lightness (L*) is the window&apos;s own model (its linear RGB) and differs.</source>
        <translation>
Seu L é a luminosidade CIELAB do sRGB (D50, como no CSS); a Luminosidade (L*) da página &quot;Parâmetros&quot; é o modelo próprio da janela (seu RGB linear) e é diferente.</translation>
    </message>
    <message>
        <source>
Its L is OKLab lightness (0 to 1), not the &quot;Parameters&quot; page&apos;s L*.</source>
        <translation>
Seu L é a luminosidade OKLab (0 a 1), não o L* da página &quot;Parâmetros&quot;.</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button beside a colour text: copies it.</extracomment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copiar %1</translation>
    </message>
    <message>
        <source>Copy the %1 text</source>
        <translation>Copiar o texto %1</translation>
    </message>
</context>
<context>
    <name>TSwatch</name>
    <message>
        <source>%1: </source>
        <translation>%1: </translation>
    </message>
    <message>
        <source>text %1 on %2</source>
        <extracomment>Accessible name of a contrast sample: text colour on background colour.</extracomment>
        <translation>texto %1 sobre %2</translation>
    </message>
</context>
<context>
    <name>TSwatchList</name>
    <message>
        <source>Colour name</source>
        <translation>Nome da cor</translation>
    </message>
</context>
<context>
    <name>TUndoList</name>
    <message>
        <source>add %1</source>
        <extracomment>Undo step, shown after &quot;Undo &quot;/&quot;Redo &quot;; %1 is a colour.</extracomment>
        <translation>adicionar %1</translation>
    </message>
    <message>
        <source>remove %1</source>
        <translation>remover %1</translation>
    </message>
    <message>
        <source>move %1</source>
        <translation>mover %1</translation>
    </message>
    <message>
        <source>rename %1</source>
        <translation>renomear %1</translation>
    </message>
    <message>
        <source>new palette &quot;%1&quot;</source>
        <translation>nova paleta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>rename palette &quot;%1&quot;</source>
        <translation>renomear paleta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>delete palette &quot;%1&quot;</source>
        <translation>excluir paleta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Undo with the step it undoes, e.g. &quot;Undo colour #FF0000&quot;.</extracomment>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Desfazer %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Refazer %1</translation>
    </message>
</context>
<context>
    <name>TValueMenu</name>
    <message>
        <source>Copy</source>
        <extracomment>Context menu item of a value: copies the value.</extracomment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy all values</source>
        <translation>Copiar todos os valores</translation>
    </message>
</context>
<context>
    <name>TVisionTab</name>
    <message>
        <source>Protan</source>
        <translation>Protan</translation>
    </message>
    <message>
        <source>Deutan</source>
        <translation>Deutan</translation>
    </message>
    <message>
        <source>Tritan</source>
        <translation>Tritan</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>Acromatopsia</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>Texto de exemplo</translation>
    </message>
    <message>
        <source>Nearest names — </source>
        <translation>Nomes mais próximos — </translation>
    </message>
    <message>
        <source>&amp;Severity:</source>
        <translation>&amp;Intensidade:</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>How strong the deficiency is: 0 % normal vision, 100 % the dichromat (Machado et al. 2009)</source>
        <translation>Intensidade da deficiência: 0 % visão normal, 100 % o dicromata (Machado et al. 2009)</translation>
    </message>
    <message>
        <source>Normal vision</source>
        <translation>Visão normal</translation>
    </message>
    <message>
        <source>%1: text on the background</source>
        <translation>%1: texto sobre o fundo</translation>
    </message>
    <message>
        <source>Nearest colour names</source>
        <translation>Nomes de cores mais próximos</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>The severity slider&apos;s value, in per cent.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Text on the background as seen: ΔEOK %1, contrast %2. Hard to tell apart below ΔEOK %3; readable from 4.5:1, large text only from 3:1.</source>
        <extracomment>The figures behind a verdict of the Vision tab, and the thresholds they are held against.</extracomment>
        <translation>Texto sobre o fundo como é visto: ΔEOK %1, contraste %2. Difícil de distinguir abaixo de ΔEOK %3; legível a partir de 4.5:1, só texto grande a partir de 3:1.</translation>
    </message>
</context>
<context>
    <name>TWindowMenu</name>
    <message>
        <source>&amp;Restore</source>
        <extracomment>Window menu item; &amp; marks the mnemonic letter, unique within the menu.</extracomment>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Mover</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Tamanho</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimizar</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>Ma&amp;ximizar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Window menu item; the key that closes follows it after a tab.</extracomment>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>WCAG AA, normal text (4.5:1)</source>
        <translation>WCAG AA, texto normal (4.5:1)</translation>
    </message>
    <message>
        <source>WCAG AA, large text (3:1)</source>
        <translation>WCAG AA, texto grande (3:1)</translation>
    </message>
    <message>
        <source>WCAG AAA, normal text (7:1)</source>
        <translation>WCAG AAA, texto normal (7:1)</translation>
    </message>
    <message>
        <source>WCAG AAA, large text (4.5:1)</source>
        <translation>WCAG AAA, texto grande (4.5:1)</translation>
    </message>
    <message>
        <source>APCA Lc 45 (large headings)</source>
        <translation>APCA Lc 45 (títulos grandes)</translation>
    </message>
    <message>
        <source>APCA Lc 60 (content text)</source>
        <translation>APCA Lc 60 (texto de conteúdo)</translation>
    </message>
    <message>
        <source>APCA Lc 75 (body text)</source>
        <translation>APCA Lc 75 (texto corrido)</translation>
    </message>
    <message>
        <source>APCA Lc 90 (body text, preferred)</source>
        <translation>APCA Lc 90 (texto corrido, preferível)</translation>
    </message>
    <message>
        <source>Readable as body text (AAA)</source>
        <translation>Legível como texto corrido (AAA)</translation>
    </message>
    <message>
        <source>Readable as body text (AA)</source>
        <translation>Legível como texto corrido (AA)</translation>
    </message>
    <message>
        <source>Too weak for body text; fine for large headings</source>
        <translation>Fraco demais para texto corrido; bom para títulos grandes</translation>
    </message>
    <message>
        <source>Too weak for any text</source>
        <translation>Fraco demais para qualquer texto</translation>
    </message>
    <message>
        <source>APCA: fine for body text, even at length</source>
        <translation>APCA: bom para texto corrido, mesmo longo</translation>
    </message>
    <message>
        <source>APCA: fine for body text</source>
        <translation>APCA: bom para texto corrido</translation>
    </message>
    <message>
        <source>APCA: too weak for body text; fine for other content text</source>
        <translation>APCA: fraco demais para texto corrido; bom para outros textos de conteúdo</translation>
    </message>
    <message>
        <source>APCA: too weak for body text; fine for large headings</source>
        <translation>APCA: fraco demais para texto corrido; bom para títulos grandes</translation>
    </message>
    <message>
        <source>APCA: too weak to read; only for short spot text</source>
        <translation>APCA: fraco demais para leitura; só para textos curtos pontuais</translation>
    </message>
    <message>
        <source>APCA: too weak for any text</source>
        <translation>APCA: fraco demais para qualquer texto</translation>
    </message>
    <message>
        <source>Readable</source>
        <translation>Legível</translation>
    </message>
    <message>
        <source>Large text only</source>
        <translation>Só texto grande</translation>
    </message>
    <message>
        <source>Told apart, too weak for text</source>
        <translation>Distinguível, fraco demais para texto</translation>
    </message>
    <message>
        <source>Hard to tell apart</source>
        <translation>Difícil de distinguir</translation>
    </message>
    <message>
        <source>Contrast target</source>
        <translation>Meta de contraste</translation>
    </message>
    <message>
        <source>%1. %2.</source>
        <extracomment>The contrast tab&apos;s verdict: %1 says what WCAG allows, %2 what APCA allows.</extracomment>
        <translation>%1. %2.</translation>
    </message>
    <message>
        <source>WCAG, the Web Content Accessibility Guidelines, measure contrast as a ratio of the two colours&apos; luminances, from 1:1 (none) to 21:1 (black on white).</source>
        <translation>As WCAG, Diretrizes de Acessibilidade para Conteúdo Web, medem o contraste como a razão entre as luminâncias das duas cores, de 1:1 (nenhum) a 21:1 (preto sobre branco).</translation>
    </message>
    <message>
        <source>AA is the level most rules and laws ask for; AAA is the stricter level, for text read at length; large text is 24 px, or 18.66 px bold, and larger.</source>
        <translation>AA é o nível que a maioria das normas e leis exige; AAA é o nível mais rigoroso, para textos de leitura longa; texto grande é 24 px, ou 18,66 px em negrito, ou maior.</translation>
    </message>
    <message>
        <source>APCA, the Accessible Perceptual Contrast Algorithm, gives the lightness contrast Lc as perceived, about 0 to 106, negative for light text on dark: Lc 75 suits body text, 60 other text, 45 large headings.</source>
        <translation>O APCA, Accessible Perceptual Contrast Algorithm, dá o contraste de luminosidade Lc percebido, de cerca de 0 a 106, negativo para texto claro sobre escuro: Lc 75 serve para texto corrido, 60 para outros textos, 45 para títulos grandes.</translation>
    </message>
</context>
<context>
    <name>tonegrid</name>
    <message>
        <source>the WCAG 2.2 contrast ratio and pass marks, and APCA Lc; with a requirement,
      exit status 1 when a pair fails it</source>
        <extracomment>A command&apos;s summary in tonegrid --help; continued lines start with six spaces.</extracomment>
        <translation>a razão de contraste WCAG 2.2 e os níveis de aprovação, e o APCA Lc; com um
      requisito, status de saída 1 quando um par não o cumpre</translation>
    </message>
    <message>
        <source>the mix of two colours, as CSS&apos;s color-mix(in SPACE, A, B P%)</source>
        <translation>a mistura de duas cores, como o color-mix(in SPACE, A, B P%) do CSS</translation>
    </message>
    <message>
        <source>a gradient of N colours from A to B, ends included, one a line</source>
        <translation>um gradiente de N cores de A a B, pontas incluídas, uma por linha</translation>
    </message>
    <message>
        <source>the colours lighter, darker, more or less saturated or turned, gamut-mapped</source>
        <translation>as cores clareadas, escurecidas, (des)saturadas ou giradas, mapeadas para a gama</translation>
    </message>
    <message>
        <source>black or white, whichever contrasts more with the background, and its ratio</source>
        <translation>preto ou branco, o que contrastar mais com o fundo, e sua razão</translation>
    </message>
    <message>
        <source>the colours as seen with a colour-vision deficiency</source>
        <translation>as cores como vistas com uma deficiência de visão de cores</translation>
    </message>
    <message>
        <source>the nearest CSS name and the nearest name of a larger list</source>
        <translation>o nome CSS mais próximo e o nome mais próximo de uma lista maior</translation>
    </message>
    <message>
        <source>the difference of two colours as given (before any gamut mapping): CIEDE2000
      (the default), CIE76 or the OKLab distance</source>
        <translation>a diferença de duas cores como dadas (antes de qualquer mapeamento de gama):
      CIEDE2000 (o padrão), CIE76 ou a distância OKLab</translation>
    </message>
    <message>
        <source>palette files converted between gpl, ase, css, json and txt, listed, or checked for contrast and colour-vision conflicts</source>
        <translation>arquivos de paleta convertidos entre gpl, ase, css, json e txt, listados ou verificados quanto a contraste e conflitos de visão de cores</translation>
    </message>
    <message>
        <source>Usage: tonegrid [options] [COLOUR...]
       tonegrid COMMAND [options] ... (see Commands below)
Prints what Huebench shows for each colour. A colour is a CSS colour:
#rgb, #rrggbb (rrggbb without &apos;#&apos;), rgb(), hsl(), hwb(), lab(), lch(),
oklab(), oklch(), color(SPACE ...) or a colour name; one outside sRGB is
shown gamut-mapped into it. With no colour and no spectral option,
colours are read from standard input, one a line.

Options:
  --json            one JSON object a line instead of a readable block
  --to FORM         one CSS text a line in FORM: hex, rgb, hsl, hwb, lab,
                    lch, oklab, oklch, or a color() space: srgb,
                    srgb-linear, display-p3, a98-rgb, prophoto-rgb,
                    rec2020, xyz, xyz-d65, xyz-d50
  --wavelength NM   the colour of light of NM nanometres (380 to 780)
  --kelvin K        the colour of a black body at K kelvin (1000 to 11000)
  --gamma G         gamma of the spectral colours (above 0, at most 10;
                    default 1)
  -h, --help        this text
  --version         program and library version

Exit status: 0 all colours read, 1 some were not colours, 2 usage error.
</source>
        <extracomment>tonegrid --help; keep the option names, the words in capitals and the columns.</extracomment>
        <translation>Uso: tonegrid [opções] [COLOUR...]
     tonegrid COMMAND [opções] ... (veja Comandos abaixo)
Imprime o que o Huebench mostra para cada cor. Uma cor é uma cor CSS:
#rgb, #rrggbb (rrggbb sem &apos;#&apos;), rgb(), hsl(), hwb(), lab(), lch(),
oklab(), oklch(), color(SPACE ...) ou um nome de cor; uma cor fora do
sRGB é mostrada mapeada para dentro dele. Sem cor e sem opção espectral,
as cores são lidas da entrada padrão, uma por linha.

Opções:
  --json            um objeto JSON por linha em vez de um bloco legível
  --to FORM         um texto CSS por linha na forma FORM: hex, rgb, hsl,
                    hwb, lab, lch, oklab, oklch ou um espaço color(): srgb,
                    srgb-linear, display-p3, a98-rgb, prophoto-rgb,
                    rec2020, xyz, xyz-d65, xyz-d50
  --wavelength NM   a cor da luz de NM nanômetros (380 a 780)
  --kelvin K        a cor de um corpo negro a K kelvin (1000 a 11000)
  --gamma G         gama das cores espectrais (acima de 0, no máximo 10;
                    padrão 1)
  -h, --help        este texto
  --version         versão do programa e da biblioteca

Status de saída: 0 todas as cores lidas, 1 algumas não eram cores,
2 erro de uso.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>a opção &apos;%1&apos; precisa de um valor</translation>
    </message>
    <message>
        <source>tonegrid: %1 (see tonegrid %2 --help)
</source>
        <translation>tonegrid: %1 (veja tonegrid %2 --help)
</translation>
    </message>
    <message>
        <source>not a colour: %1: %2</source>
        <translation>não é uma cor: %1: %2</translation>
    </message>
    <message>
        <source>
Commands (chosen by the first argument):
</source>
        <translation>
Comandos (escolhidos pelo primeiro argumento):
</translation>
    </message>
    <message>
        <source>tonegrid: not a colour: %1: %2
</source>
        <extracomment>%1 is the text read, or &quot;(empty)&quot; for an empty line; %2 says why it is no colour.</extracomment>
        <translation>tonegrid: não é uma cor: %1: %2
</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vazia)</translation>
    </message>
    <message>
        <source>tonegrid: %1 (see tonegrid --help)
</source>
        <translation>tonegrid: %1 (veja tonegrid --help)
</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>above %1 and at most %2</source>
        <translation>acima de %1 e no máximo %2</translation>
    </message>
    <message>
        <source>option &apos;--to&apos;: &apos;%1&apos; is not a form (%2)</source>
        <translation>opção &apos;--to&apos;: &apos;%1&apos; não é uma forma (%2)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos;: &apos;%2&apos; is not a number %3</source>
        <extracomment>%3 is a range: &quot;380 to 780&quot; or &quot;above 0 and at most 10&quot;.</extracomment>
        <translation>opção &apos;%1&apos;: &apos;%2&apos; não é um número (%3)</translation>
    </message>
    <message>
        <source>options &apos;--to&apos; and &apos;--json&apos; do not go together</source>
        <translation>as opções &apos;--to&apos; e &apos;--json&apos; não podem ser usadas juntas</translation>
    </message>
    <message>
        <source>Usage: tonegrid adjust [--lighten D] [--darken D] [--saturate D] [--desaturate D]
                       [--rotate DEG] [--in oklch|hsl] [--to FORM] [--json] [COLOUR...]
Prints each colour adjusted: lightness raised or lowered by D percentage
points, chroma (saturation in HSL) by D percent of its CSS scale, the hue
turned by DEG degrees. In OKLCh (the default) 100% lightness is L 1 and
100% chroma is C 0.4; in HSL they are l and s as hsl() writes them. The
result outside sRGB is gamut-mapped for its hex code. With no colour,
colours are read from standard input, one a line.

Options:
  --lighten D, --darken D        lightness up or down by D (e.g. 10 or 10%)
  --saturate D, --desaturate D   chroma or saturation up or down by D
  --rotate DEG                   the hue turned by DEG degrees
  --in oklch|hsl                 the space to adjust in (oklch by default)
  --to FORM                      the form of the result (hex by default)
  --json                         one JSON object a line, coordinates unrounded
  -h, --help                     this text

Exit status: 0 all colours read, 1 some were not colours, 2 usage error.
</source>
        <extracomment>A command&apos;s --help; keep the option names, the words in capitals and the columns.</extracomment>
        <translation>Uso: tonegrid adjust [--lighten D] [--darken D] [--saturate D] [--desaturate D]
                     [--rotate DEG] [--in oklch|hsl] [--to FORM] [--json] [COLOUR...]
Imprime cada cor ajustada: a luminosidade aumentada ou reduzida em D pontos
percentuais, o croma (a saturação em HSL) em D por cento de sua escala CSS,
o matiz girado em DEG graus. Em OKLCh (o padrão), 100% de luminosidade é
L 1 e 100% de croma é C 0.4; em HSL, são l e s como hsl() os escreve. O
resultado fora do sRGB é mapeado para a gama em seu código hex. Sem cor,
as cores são lidas da entrada padrão, uma por linha.

Opções:
  --lighten D, --darken D        clareia ou escurece em D (ex.: 10 ou 10%)
  --saturate D, --desaturate D   aumenta ou reduz o croma ou a saturação em D
  --rotate DEG                   gira o matiz em DEG graus
  --in oklch|hsl                 o espaço do ajuste (oklch por padrão)
  --to FORM                      a forma do resultado (hex por padrão)
  --json                         um objeto JSON por linha, sem arredondar
  -h, --help                     este texto

Status de saída: 0 todas as cores lidas, 1 algumas não eram cores,
2 erro de uso.
</translation>
    </message>
    <message>
        <source>Usage: tonegrid contrast [--json] [--min RATIO | --level AA|AAA [--large] | --apca LC]
                         FOREGROUND BACKGROUND
Prints the WCAG 2.2 contrast ratio of the two colours, whether it passes
each mark (AA and AAA for normal and large text, 3:1 for non-text), and
APCA-W3 0.1.9&apos;s lightness contrast Lc of the foreground as text on the
background (positive for dark on light, negative for light on dark).
The ratio is compared unrounded and shown cut to two decimals, so that
4.478 reads 4.47:1 and fails 4.5:1. With no colour, each line of
standard input is a pair: two colours separated by white space or a comma.

Options:
  --min RATIO       require a ratio of at least RATIO (e.g. 4.5)
  --level AA|AAA    require WCAG&apos;s AA (4.5:1) or AAA (7:1) mark for text;
  --large           with --level: for large text (3:1 and 4.5:1)
  --apca LC         require an APCA Lc of at least LC in size (e.g. 60)
  --json            one JSON object a line, numbers unrounded
  -h, --help        this text

Exit status: 0 all pairs read (and, with a requirement, all pass), 1 some
were not colours or some failed the requirement, 2 usage error.
</source>
        <extracomment>A command&apos;s --help; keep the option names, the words in capitals and the columns.</extracomment>
        <translation>Uso: tonegrid contrast [--json] [--min RATIO | --level AA|AAA [--large] | --apca LC]
                       FOREGROUND BACKGROUND
Imprime a razão de contraste WCAG 2.2 das duas cores, se ela passa em cada
nível (AA e AAA para texto normal e grande, 3:1 para não texto) e o
contraste de luminosidade Lc do APCA-W3 0.1.9 do primeiro plano como texto
sobre o fundo (positivo para escuro sobre claro, negativo para claro sobre
escuro). A razão é comparada sem arredondar e mostrada truncada em duas
casas decimais, de modo que 4.478 aparece como 4.47:1 e reprova em 4.5:1.
Sem cor, cada linha da entrada padrão é um par: duas cores separadas por
espaço em branco ou por vírgula.

Opções:
  --min RATIO       exige uma razão de pelo menos RATIO (ex.: 4.5)
  --level AA|AAA    exige o nível AA (4.5:1) ou AAA (7:1) da WCAG para texto;
  --large           com --level: para texto grande (3:1 e 4.5:1)
  --apca LC         exige um APCA Lc de magnitude pelo menos LC (ex.: 60)
  --json            um objeto JSON por linha, números sem arredondar
  -h, --help        este texto

Status de saída: 0 todos os pares lidos (e, com um requisito, todos passam),
1 alguns não eram cores ou não cumpriram o requisito, 2 erro de uso.
</translation>
    </message>
    <message>
        <source>Usage: tonegrid delta-e [--method 2000|76|ok] [--json] [COLOUR COLOUR]
Prints the difference of the two colours as given, before any gamut
mapping: CIEDE2000 (the default) or CIE76 in CIELAB under D50, or the
Euclidean distance in OKLab (ok). Without colours, each line of
standard input is a pair: two colours separated by white space or a comma.

Options:
  --method M        2000, 76 or ok
  --json            one JSON object: a, b, method, delta_e
  -h, --help        this text

Exit status: 0 all pairs read, 1 some were not colours, 2 usage error.
</source>
        <extracomment>A command&apos;s --help; keep the option names, the words in capitals and the columns.</extracomment>
        <translation>Uso: tonegrid delta-e [--method 2000|76|ok] [--json] [COLOUR COLOUR]
Imprime a diferença das duas cores como dadas, antes de qualquer mapeamento
de gama: CIEDE2000 (o padrão) ou CIE76 em CIELAB sob D50, ou a distância
euclidiana em OKLab (ok). Sem cores, cada linha da entrada padrão é um
par: duas cores separadas por espaço em branco ou por vírgula.

Opções:
  --method M        2000, 76 ou ok
  --json            um objeto JSON: a, b, method, delta_e
  -h, --help        este texto

Status de saída: 0 todos os pares lidos, 1 alguns não eram cores,
2 erro de uso.
</translation>
    </message>
    <message>
        <source>Usage: tonegrid mix [--in SPACE] [--hue METHOD] [--amount P] [--to FORM] [--json] [A B]
Prints the mix of the colours A and B as CSS&apos;s color-mix() makes it:
&apos;tonegrid mix A B --in SPACE --amount P&apos; is color-mix(in SPACE, A, B P%).
A colour outside sRGB is written in its own coordinates by --to, and
gamut-mapped for its hex code. With no colour, each line of standard
input is a pair: two colours separated by white space or a comma.

Options:
  --in SPACE        srgb, srgb-linear, display-p3, a98-rgb, prophoto-rgb,
                    rec2020, lab, oklab (the default), xyz, xyz-d50,
                    xyz-d65, hsl, hwb, lch or oklch
  --hue METHOD      shorter (the default), longer, increasing or
                    decreasing: the way around the hue circle (hsl, hwb,
                    lch and oklch only)
  --amount P        B&apos;s share, 0 to 100 (percent; default 50)
  --to FORM         the form of the result: hex (the default), rgb, hsl,
                    hwb, lab, lch, oklab, oklch or a color() space
  --json            one JSON object a line, coordinates unrounded
  -h, --help        this text

Exit status: 0 all pairs read, 1 some were not colours, 2 usage error.
</source>
        <extracomment>A command&apos;s --help; keep the option names, the words in capitals and the columns.</extracomment>
        <translation>Uso: tonegrid mix [--in SPACE] [--hue METHOD] [--amount P] [--to FORM] [--json] [A B]
Imprime a mistura das cores A e B como o color-mix() do CSS a faz:
&apos;tonegrid mix A B --in SPACE --amount P&apos; é color-mix(in SPACE, A, B P%).
Uma cor fora do sRGB é escrita em suas próprias coordenadas por --to e
mapeada para a gama em seu código hex. Sem cor, cada linha da entrada
padrão é um par: duas cores separadas por espaço em branco ou por vírgula.

Opções:
  --in SPACE        srgb, srgb-linear, display-p3, a98-rgb, prophoto-rgb,
                    rec2020, lab, oklab (o padrão), xyz, xyz-d50,
                    xyz-d65, hsl, hwb, lch ou oklch
  --hue METHOD      shorter (o padrão), longer, increasing ou
                    decreasing: o sentido no círculo de matizes (só hsl,
                    hwb, lch e oklch)
  --amount P        a parte de B, 0 a 100 (por cento; padrão 50)
  --to FORM         a forma do resultado: hex (o padrão), rgb, hsl,
                    hwb, lab, lch, oklab, oklch ou um espaço color()
  --json            um objeto JSON por linha, coordenadas sem arredondar
  -h, --help        este texto

Status de saída: 0 todos os pares lidos, 1 alguns não eram cores,
2 erro de uso.
</translation>
    </message>
    <message>
        <source>Usage: tonegrid name [--json] [COLOUR...]
Prints the nearest named colour to each colour: among the 148 CSS names,
and among the color-name-list package&apos;s selection of about 5000 names
(MIT licence). Nearest is the smallest ΔEOK (distance in OKLab); a name
of the very colour is marked exact. With no colour, colours are read from
standard input, one a line.

Options:
  --json            one JSON object a line, ΔEOK unrounded
  -h, --help        this text

Exit status: 0 all colours read, 1 some were not colours, 2 usage error.
</source>
        <extracomment>A command&apos;s --help; keep the option names, the words in capitals and the columns.</extracomment>
        <translation>Uso: tonegrid name [--json] [COLOUR...]
Imprime a cor com nome mais próxima de cada cor: entre os 148 nomes CSS
e entre a seleção de cerca de 5000 nomes do pacote color-name-list
(licença MIT). A mais próxima é a de menor ΔEOK (distância em OKLab); um
nome da própria cor é marcado como exact. Sem cor, as cores são lidas da
entrada padrão, uma por linha.

Opções:
  --json            um objeto JSON por linha, ΔEOK sem arredondar
  -h, --help        este texto

Status de saída: 0 todas as cores lidas, 1 algumas não eram cores,
2 erro de uso.
</translation>
    </message>
    <message>
        <source>Usage: tonegrid palette convert [--from FORMAT] [--to FORMAT] IN OUT
       tonegrid palette show [--from FORMAT] [--json] FILE
       tonegrid palette check [--from FORMAT] [--target TARGET]
                              [--fail-on conflicts|contrast] [--json] FILE
convert reads the palettes of IN and writes them to OUT; show lists the
palettes of FILE and their colours; check gives, for each palette, the
contrast of every colour as text on every other (WCAG ratio with the
target&apos;s mark, APCA Lc) and the pairs that protan, deutan, tritan or
achromatic vision can hardly tell apart (deltaEOK below 0.05 simulated,
at least 0.05 with normal vision). FORMAT is gpl (GIMP palette), ase
(Adobe Swatch Exchange), css (CSS custom properties), json (Huebench&apos;s
palette file) or txt (one colour a line); without --from or --to it comes
from the file&apos;s extension. &quot;-&quot; reads standard input or writes standard
output, and then needs --from or --to. OUT is replaced in one step: it is
never left half written.

Options:
  --from FORMAT     the format of IN or FILE
  --to FORMAT       the format of OUT
  --json            show: the palettes as Huebench&apos;s JSON palette file;
                    check: one JSON object a palette, figures unrounded
  --target TARGET   check: aa (4.5:1, the default), aa-large (3:1), aaa
                    (7:1), aaa-large (4.5:1), or an APCA |Lc| of lc45,
                    lc60, lc75 or lc90
  --fail-on WHAT    check: exit status 1 when a pair is hard to tell apart
                    (conflicts) or when a pair of colours reaches the
                    target neither way round (contrast)
  -h, --help        this text

Exit status: 0 done, 1 a file could not be read or written (or check
found what --fail-on names), 2 usage error.
</source>
        <extracomment>A command&apos;s --help; keep the option names, the words in capitals and the columns.</extracomment>
        <translation>Uso: tonegrid palette convert [--from FORMAT] [--to FORMAT] IN OUT
     tonegrid palette show [--from FORMAT] [--json] FILE
     tonegrid palette check [--from FORMAT] [--target TARGET]
                            [--fail-on conflicts|contrast] [--json] FILE
convert lê as paletas de IN e as grava em OUT; show lista as paletas de
FILE e suas cores; check dá, para cada paleta, o contraste de cada cor como
texto sobre cada outra (razão WCAG com o nível da meta, APCA Lc) e os pares
que a visão protan, deutan, tritan ou acromática mal consegue distinguir
(deltaEOK abaixo de 0.05 simulado, pelo menos 0.05 com visão normal).
FORMAT é gpl (paleta do GIMP), ase (Adobe Swatch Exchange), css
(propriedades personalizadas CSS), json (arquivo de paleta do Huebench) ou
txt (uma cor por linha); sem --from ou --to, vem da extensão do arquivo.
&quot;-&quot; lê a entrada padrão ou grava na saída padrão, e então exige --from ou
--to. OUT é substituído de uma só vez: nunca fica gravado pela metade.

Opções:
  --from FORMAT     o formato de IN ou FILE
  --to FORMAT       o formato de OUT
  --json            show: as paletas como arquivo de paleta JSON do Huebench;
                    check: um objeto JSON por paleta, números sem arredondar
  --target TARGET   check: aa (4.5:1, o padrão), aa-large (3:1), aaa
                    (7:1), aaa-large (4.5:1) ou um APCA |Lc| de lc45,
                    lc60, lc75 ou lc90
  --fail-on WHAT    check: status de saída 1 quando um par é difícil de
                    distinguir (conflicts) ou quando um par de cores não
                    atinge a meta em nenhuma das ordens (contrast)
  -h, --help        este texto

Status de saída: 0 concluído, 1 um arquivo não pôde ser lido ou gravado (ou
check encontrou o que --fail-on indica), 2 erro de uso.
</translation>
    </message>
    <message>
        <source>Usage: tonegrid simulate [--json] --deficiency KIND [--severity S] [COLOUR...]
Prints each colour as it looks with a colour-vision deficiency, simulated
in linear sRGB with the matrices of Machado, Oliveira and Fernandes (2009);
achroma keeps only the luminance. With no colour, colours are read from
standard input, one a line.

Options:
  --deficiency KIND protan (red), deutan (green), tritan (blue) or
                    achroma (no colour vision); needed
  --severity S      0 (normal vision) to 1 (the dichromat; default 1),
                    between the published tenths interpolated
  --json            one JSON object a line, the simulated colour as #RRGGBB
  -h, --help        this text

Exit status: 0 all colours read, 1 some were not colours, 2 usage error.
</source>
        <extracomment>A command&apos;s --help; keep the option names, the words in capitals and the columns.</extracomment>
        <translation>Uso: tonegrid simulate [--json] --deficiency KIND [--severity S] [COLOUR...]
Imprime cada cor como ela aparece com uma deficiência de visão de cores,
simulada em sRGB linear com as matrizes de Machado, Oliveira e Fernandes
(2009); achroma mantém só a luminância. Sem cor, as cores são lidas da
entrada padrão, uma por linha.

Opções:
  --deficiency KIND protan (vermelho), deutan (verde), tritan (azul) ou
                    achroma (sem visão de cores); obrigatória
  --severity S      0 (visão normal) a 1 (o dicromata; padrão 1),
                    interpolada entre os décimos publicados
  --json            um objeto JSON por linha, a cor simulada como #RRGGBB
  -h, --help        este texto

Status de saída: 0 todas as cores lidas, 1 algumas não eram cores,
2 erro de uso.
</translation>
    </message>
    <message>
        <source>Usage: tonegrid steps [--in SPACE] [--hue METHOD] [--to FORM] [--json] [A B N]
Prints a gradient of N colours (2 to 10000) from A to B, ends included,
one a line: step i is color-mix(in SPACE, A, B P%) with P = 100 i / (N - 1).
With no operands, each line of standard input is &apos;A B N&apos;.

Options:
  --in SPACE        the space to mix in, as tonegrid mix takes it (oklab by
                    default)
  --hue METHOD      shorter (the default), longer, increasing or decreasing
  --to FORM         the form of each colour (hex by default)
  --json            one JSON object a colour, coordinates unrounded
  -h, --help        this text

Exit status: 0 all read, 1 some were not colours, 2 usage error.
</source>
        <extracomment>A command&apos;s --help; keep the option names, the words in capitals and the columns.</extracomment>
        <translation>Uso: tonegrid steps [--in SPACE] [--hue METHOD] [--to FORM] [--json] [A B N]
Imprime um gradiente de N cores (2 a 10000) de A a B, pontas incluídas,
uma por linha: o passo i é color-mix(in SPACE, A, B P%) com P = 100 i / (N - 1).
Sem operandos, cada linha da entrada padrão é &apos;A B N&apos;.

Opções:
  --in SPACE        o espaço da mistura, como tonegrid mix o aceita (oklab
                    por padrão)
  --hue METHOD      shorter (o padrão), longer, increasing ou decreasing
  --to FORM         a forma de cada cor (hex por padrão)
  --json            um objeto JSON por cor, coordenadas sem arredondar
  -h, --help        este texto

Status de saída: 0 tudo lido, 1 alguns não eram cores, 2 erro de uso.
</translation>
    </message>
    <message>
        <source>Usage: tonegrid textcolor [--to FORM] [--json] [BACKGROUND...]
Prints, for each background, the text colour of the two, black or white,
with the higher WCAG 2.2 contrast ratio on it (black when they tie), and
that ratio: &apos;#000000 8.59:1&apos;. With no colour, colours are read from
standard input, one a line.

Options:
  --to FORM         the form of the text colour (hex by default)
  --json            one JSON object a line, the ratio unrounded
  -h, --help        this text

Exit status: 0 all colours read, 1 some were not colours, 2 usage error.
</source>
        <extracomment>A command&apos;s --help; keep the option names, the words in capitals and the columns.</extracomment>
        <translation>Uso: tonegrid textcolor [--to FORM] [--json] [BACKGROUND...]
Imprime, para cada fundo, a cor de texto entre as duas, preto ou branco,
com a maior razão de contraste WCAG 2.2 sobre ele (preto em caso de
empate), e essa razão: &apos;#000000 8.59:1&apos;. Sem cor, as cores são lidas da
entrada padrão, uma por linha.

Opções:
  --to FORM         a forma da cor do texto (hex por padrão)
  --json            um objeto JSON por linha, a razão sem arredondar
  -h, --help        este texto

Status de saída: 0 todas as cores lidas, 1 algumas não eram cores,
2 erro de uso.
</translation>
    </message>
    <message>
        <source>option &apos;%1&apos;: &apos;%2&apos; is not a number</source>
        <translation>opção &apos;%1&apos;: &apos;%2&apos; não é um número</translation>
    </message>
    <message>
        <source>option &apos;--in&apos;: &apos;%1&apos; is not oklch or hsl</source>
        <translation>opção &apos;--in&apos;: &apos;%1&apos; não é oklch nem hsl</translation>
    </message>
    <message>
        <source>option &apos;--min&apos;: &apos;%1&apos; is not a ratio 1 to 21</source>
        <translation>opção &apos;--min&apos;: &apos;%1&apos; não é uma razão de 1 a 21</translation>
    </message>
    <message>
        <source>ratio at least %1:1</source>
        <extracomment>A requirement, in &quot;Required: ...&quot;: the ratio given with --min.</extracomment>
        <translation>razão de pelo menos %1:1</translation>
    </message>
    <message>
        <source>option &apos;--level&apos;: &apos;%1&apos; is not AA or AAA</source>
        <translation>opção &apos;--level&apos;: &apos;%1&apos; não é AA nem AAA</translation>
    </message>
    <message>
        <source>%1 for large text</source>
        <translation>%1 para texto grande</translation>
    </message>
    <message>
        <source>%1 for normal text</source>
        <translation>%1 para texto normal</translation>
    </message>
    <message>
        <source>option &apos;--large&apos; goes with --level</source>
        <translation>a opção &apos;--large&apos; só vale com --level</translation>
    </message>
    <message>
        <source>option &apos;--apca&apos;: &apos;%1&apos; is not an Lc 0 to 110</source>
        <translation>opção &apos;--apca&apos;: &apos;%1&apos; não é um Lc de 0 a 110</translation>
    </message>
    <message>
        <source>APCA Lc at least %1</source>
        <translation>APCA Lc de pelo menos %1</translation>
    </message>
    <message>
        <source>contrast takes two colours, FOREGROUND and BACKGROUND</source>
        <translation>contrast recebe duas cores, FOREGROUND e BACKGROUND</translation>
    </message>
    <message>
        <source>option &apos;--method&apos;: &apos;%1&apos; is not 2000, 76 or ok</source>
        <translation>opção &apos;--method&apos;: &apos;%1&apos; não é 2000, 76 nem ok</translation>
    </message>
    <message numerus="yes">
        <source>needs two colours, %n given</source>
        <translation>
            <numerusform>precisa de duas cores, %n informada</numerusform>
            <numerusform>precisa de duas cores, %n informadas</numerusform>
        </translation>
    </message>
    <message>
        <source>option &apos;--to&apos;: &apos;%1&apos; is not a colour form</source>
        <translation>opção &apos;--to&apos;: &apos;%1&apos; não é uma forma de cor</translation>
    </message>
    <message>
        <source>option &apos;--in&apos;: &apos;%1&apos; is not %2</source>
        <translation>opção &apos;--in&apos;: &apos;%1&apos; não é %2</translation>
    </message>
    <message>
        <source>option &apos;--hue&apos;: &apos;%1&apos; is not shorter, longer, increasing or decreasing</source>
        <translation>opção &apos;--hue&apos;: &apos;%1&apos; não é shorter, longer, increasing nem decreasing</translation>
    </message>
    <message>
        <source>option &apos;--hue&apos; needs a space with a hue (--in hsl, hwb, lch or oklch)</source>
        <translation>a opção &apos;--hue&apos; exige um espaço com matiz (--in hsl, hwb, lch ou oklch)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no color-mix() method</source>
        <translation>&apos;%1&apos; não é um método de color-mix()</translation>
    </message>
    <message numerus="yes">
        <source>not a colour pair: %1: expected two colours, found %n</source>
        <translation>
            <numerusform>não é um par de cores: %1: esperadas duas cores, encontrada %n</numerusform>
            <numerusform>não é um par de cores: %1: esperadas duas cores, encontradas %n</numerusform>
        </translation>
    </message>
    <message>
        <source>option &apos;--amount&apos;: &apos;%1&apos; is not a percentage 0 to 100</source>
        <translation>opção &apos;--amount&apos;: &apos;%1&apos; não é uma porcentagem de 0 a 100</translation>
    </message>
    <message>
        <source>mix takes two colours, A and B</source>
        <translation>mix recebe duas cores, A e B</translation>
    </message>
    <message>
        <source>option &apos;%1&apos;: &apos;%2&apos; is not %3</source>
        <translation>opção &apos;%1&apos;: &apos;%2&apos; não é %3</translation>
    </message>
    <message>
        <source>&apos;-&apos; needs %1 %2</source>
        <translation>&apos;-&apos; exige %1 %2</translation>
    </message>
    <message>
        <source>cannot tell the format of &apos;%1&apos; from its name; give %2</source>
        <translation>não é possível deduzir o formato de &apos;%1&apos; pelo nome; informe %2</translation>
    </message>
    <message>
        <source>tonegrid: %1: cannot be read: %2
</source>
        <translation>tonegrid: %1: não pode ser lido: %2
</translation>
    </message>
    <message>
        <source>option &apos;--to&apos; is for convert</source>
        <translation>a opção &apos;--to&apos; é para convert</translation>
    </message>
    <message>
        <source>%1 takes one FILE</source>
        <translation>%1 recebe um FILE</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is for check</source>
        <translation>a opção &apos;%1&apos; é para check</translation>
    </message>
    <message>
        <source>option &apos;--target&apos;: &apos;%1&apos; is not aa, aa-large, aaa, aaa-large, lc45, lc60, lc75 or lc90</source>
        <translation>opção &apos;--target&apos;: &apos;%1&apos; não é aa, aa-large, aaa, aaa-large, lc45, lc60, lc75 nem lc90</translation>
    </message>
    <message>
        <source>option &apos;--fail-on&apos;: &apos;%1&apos; is not conflicts or contrast</source>
        <translation>opção &apos;--fail-on&apos;: &apos;%1&apos; não é conflicts nem contrast</translation>
    </message>
    <message>
        <source>option &apos;--json&apos; is for show or check</source>
        <translation>a opção &apos;--json&apos; é para show ou check</translation>
    </message>
    <message>
        <source>convert takes IN and OUT</source>
        <translation>convert recebe IN e OUT</translation>
    </message>
    <message>
        <source>tonegrid: %1: cannot be written: %2
</source>
        <translation>tonegrid: %1: não pode ser gravado: %2
</translation>
    </message>
    <message>
        <source>expected convert, show or check</source>
        <translation>esperado convert, show ou check</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not convert, show or check</source>
        <translation>&apos;%1&apos; não é convert, show nem check</translation>
    </message>
    <message>
        <source>option &apos;--deficiency&apos; is needed</source>
        <translation>a opção &apos;--deficiency&apos; é obrigatória</translation>
    </message>
    <message>
        <source>option &apos;--deficiency&apos;: &apos;%1&apos; is not protan, deutan, tritan or achroma</source>
        <translation>opção &apos;--deficiency&apos;: &apos;%1&apos; não é protan, deutan, tritan nem achroma</translation>
    </message>
    <message>
        <source>option &apos;--severity&apos;: &apos;%1&apos; is not a number 0 to 1</source>
        <translation>opção &apos;--severity&apos;: &apos;%1&apos; não é um número de 0 a 1</translation>
    </message>
    <message>
        <source>steps takes two colours and a count, A B N</source>
        <translation>steps recebe duas cores e uma contagem, A B N</translation>
    </message>
    <message>
        <source>not a count: %1: expected a whole number 2 to 10000</source>
        <translation>não é uma contagem: %1: esperado um número inteiro de 2 a 10000</translation>
    </message>
    <message>
        <source>N: &apos;%1&apos; is not a whole number 2 to 10000</source>
        <translation>N: &apos;%1&apos; não é um número inteiro de 2 a 10000</translation>
    </message>
    <message numerus="yes">
        <source>not &apos;A B N&apos;: %1: expected two colours and a count, found %n parts</source>
        <translation>
            <numerusform>não é &apos;A B N&apos;: %1: esperadas duas cores e uma contagem, encontrada %n parte</numerusform>
            <numerusform>não é &apos;A B N&apos;: %1: esperadas duas cores e uma contagem, encontradas %n partes</numerusform>
        </translation>
    </message>
</context>
</TS>
