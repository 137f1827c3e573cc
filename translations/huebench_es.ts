<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>TColourHistory</name>
    <message>
        <source>Add current colour</source>
        <translation>Añadir el color actual</translation>
    </message>
    <message>
        <source>Add the current colour to the palette</source>
        <translation>Añade el color actual a la paleta</translation>
    </message>
    <message>
        <source>colour %1</source>
        <extracomment>Undo step of a colour change; %1 is the new colour&apos;s hex code.</extracomment>
        <translation>color %1</translation>
    </message>
    <message>
        <source>Added %1 to &quot;%2&quot;</source>
        <translation>Se añadió %1 a «%2»</translation>
    </message>
</context>
<context>
    <name>TColourTransfer</name>
    <message>
        <source>Not a colour: &quot;%1&quot; (%2)</source>
        <translation>No es un color: «%1» (%2)</translation>
    </message>
    <message>
        <source>Outside sRGB: &quot;%1&quot; is shown gamut-mapped as %2</source>
        <translation>Fuera de sRGB: «%1» se muestra ajustado a la gama como %2</translation>
    </message>
    <message>
        <source>Outside sRGB: &quot;%1&quot; is shown gamut-mapped and opaque as %2</source>
        <translation>Fuera de sRGB: «%1» se muestra ajustado a la gama y opaco como %2</translation>
    </message>
    <message>
        <source>Alpha dropped: &quot;%1&quot; is shown opaque as %2</source>
        <translation>Alfa descartado: «%1» se muestra opaco como %2</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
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
        <translation>Huebench muestra un color en ocho modelos de color a la vez.
Sin pantalla, ejecútelo en un servidor X virtual: xvfb-run huebench</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Displays the version.</source>
        <translation>Muestra la versión.</translation>
    </message>
    <message>
        <source>Picks a colour from the screen without opening the window, prints its hex code and exits (status 1 when cancelled). HUEBENCH_PICKER=portal or x11 chooses the desktop portal or the magnifier.</source>
        <translation>Toma un color de la pantalla sin abrir la ventana, imprime su código hex y termina (estado 1 si se cancela). HUEBENCH_PICKER=portal o x11 elige el portal del escritorio o la lupa.</translation>
    </message>
    <message>
        <source>The colour to start with, in any CSS form: #rgb, #rrggbb, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), color-mix(), a relative colour such as oklch(from red l c h) or a CSS colour name (default black; a colour outside sRGB is gamut-mapped, alpha is dropped).</source>
        <translation>El color inicial, en cualquier forma CSS: #rgb, #rrggbb, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), color-mix(), un color relativo como oklch(from red l c h) o un nombre de color CSS (negro por defecto; un color fuera de sRGB se ajusta a la gama y el alfa se descarta).</translation>
    </message>
    <message>
        <source>%1: %2 (see %1 --help)
</source>
        <translation>%1: %2 (véase %1 --help)
</translation>
    </message>
    <message>
        <source>--pick takes no colour</source>
        <translation>--pick no admite ningún color</translation>
    </message>
    <message>
        <source>one colour at most</source>
        <translation>como máximo un color</translation>
    </message>
    <message>
        <source>not a colour: %1: %2</source>
        <translation>no es un color: %1: %2</translation>
    </message>
    <message>
        <source>%1: %2; to run without a screen, start it under a virtual X server: xvfb-run %1
</source>
        <translation>%1: %2; para ejecutarlo sin pantalla, inícielo en un servidor X virtual: xvfb-run %1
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
        <translation>No textual (AA)</translation>
    </message>
    <message>
        <source>✓ pass</source>
        <translation>✓ cumple</translation>
    </message>
    <message>
        <source>✗ fail</source>
        <translation>✗ no cumple</translation>
    </message>
    <message>
        <source>Normal text (13 px): the quick brown fox</source>
        <translation>Texto normal (13 px): el veloz murciélago hindú</translation>
    </message>
    <message>
        <source>Large text (24 px)</source>
        <translation>Texto grande (24 px)</translation>
    </message>
    <message>
        <source>Contrast sample</source>
        <translation>Muestra de contraste</translation>
    </message>
    <message>
        <source>The colour as text on the background. Paste (Ctrl+V) or drop a colour here to make it the background.</source>
        <translation>El color como texto sobre el fondo. Pegue (Ctrl+V) o suelte aquí un color para usarlo como fondo.</translation>
    </message>
    <message>
        <source>&amp;Background:</source>
        <translation>&amp;Fondo:</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>The background: type or paste a colour and press Enter</source>
        <translation>El fondo: escriba o pegue un color y pulse Intro</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Intercambiar</translation>
    </message>
    <message>
        <source>Swap colour and background</source>
        <translation>Intercambiar color y fondo</translation>
    </message>
    <message>
        <source>The background becomes the colour and the colour the background</source>
        <translation>El fondo pasa a ser el color y el color, el fondo</translation>
    </message>
    <message>
        <source>Pick…</source>
        <extracomment>A small button beside the background&apos;s field: pick the background from the screen.</extracomment>
        <translation>Tomar…</translation>
    </message>
    <message>
        <source>Pick the background from the screen</source>
        <translation>Tomar el fondo de la pantalla</translation>
    </message>
    <message>
        <source>Picks the background from anywhere on the screen</source>
        <translation>Toma el fondo de cualquier punto de la pantalla</translation>
    </message>
    <message>
        <source>WCAG 2.2 contrast ratio:</source>
        <translation>Relación de contraste WCAG 2.2:</translation>
    </message>
    <message>
        <source>WCAG contrast ratio</source>
        <translation>Relación de contraste WCAG</translation>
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
        <translation>Contraste de luminosidad APCA</translation>
    </message>
    <message>
        <source>&amp;Target:</source>
        <translation>&amp;Objetivo:</translation>
    </message>
    <message>
        <source>What &quot;Make it pass&quot; aims at: a WCAG level or an APCA lightness contrast</source>
        <translation>Lo que busca «Hacer que cumpla»: un nivel WCAG o un contraste de luminosidad APCA</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredicto</translation>
    </message>
    <message>
        <source>Make it pass</source>
        <translation>Hacer que cumpla</translation>
    </message>
    <message>
        <source>Changes the colour&apos;s OKLCH lightness by the least that reaches the target, keeping hue and chroma as far as sRGB allows (Ctrl+Z takes it back)</source>
        <translation>Cambia la luminosidad OKLCH del color lo mínimo necesario para alcanzar el objetivo, conservando el tono y el croma en la medida en que sRGB lo permite (Ctrl+Z lo deshace)</translation>
    </message>
    <message>
        <source>✓ Reaches %1</source>
        <extracomment>The verdict&apos;s first line: whether the chosen target is reached, then the target.</extracomment>
        <translation>✓ Alcanza %1</translation>
    </message>
    <message>
        <source>✗ Below %1</source>
        <translation>✗ Por debajo de %1</translation>
    </message>
    <message>
        <source>No lightness of this colour reaches %1 on this background</source>
        <translation>Ninguna luminosidad de este color alcanza %1 sobre este fondo</translation>
    </message>
    <message>
        <source>&quot;Make it pass&quot;</source>
        <translation>«Hacer que cumpla»</translation>
    </message>
    <message>
        <source>all values</source>
        <translation>todos los valores</translation>
    </message>
    <message>
        <source>Copy background as hex</source>
        <translation>Copiar el fondo como hex</translation>
    </message>
    <message>
        <source>Paste as background</source>
        <translation>Pegar como fondo</translation>
    </message>
    <message>
        <source>Pick background from screen</source>
        <translation>Tomar el fondo de la pantalla</translation>
    </message>
</context>
<context>
    <name>TDisplay</name>
    <message>
        <source>cannot open the X display &apos;%1&apos;</source>
        <translation>no se puede abrir la pantalla X «%1»</translation>
    </message>
    <message>
        <source>cannot find the Wayland display &apos;%1&apos;</source>
        <translation>no se encuentra la pantalla Wayland «%1»</translation>
    </message>
    <message>
        <source>no display (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>no hay pantalla (no está definida ni DISPLAY ni WAYLAND_DISPLAY)</translation>
    </message>
</context>
<context>
    <name>TGenerateTab</name>
    <message>
        <source>Complementary</source>
        <translation>Complementaria</translation>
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
        <translation>Complementaria dividida</translation>
    </message>
    <message>
        <source>Tetradic</source>
        <translation>Tetrádica</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrada</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Monocromática</translation>
    </message>
    <message>
        <source>Tints</source>
        <translation>Tintes</translation>
    </message>
    <message>
        <source>Shades</source>
        <translation>Sombras</translation>
    </message>
    <message>
        <source>Tones</source>
        <translation>Tonos</translation>
    </message>
    <message>
        <source>Design scale 50–950</source>
        <translation>Escala de diseño 50–950</translation>
    </message>
    <message>
        <source>harmony</source>
        <translation>armonía</translation>
    </message>
    <message>
        <source>scale</source>
        <translation>escala</translation>
    </message>
    <message>
        <source>blend</source>
        <translation>mezcla</translation>
    </message>
    <message>
        <source>Harmony</source>
        <translation>Armonía</translation>
    </message>
    <message>
        <source>Colours whose OKLCH hues are turned from the colour&apos;s</source>
        <translation>Colores cuyos tonos OKLCH están girados respecto al del color</translation>
    </message>
    <message>
        <source>Harmony:</source>
        <translation>Armonía:</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>How far analogous and split-complementary hues spread, in degrees</source>
        <translation>Cuánto se separan los tonos análogos y complementarios divididos, en grados</translation>
    </message>
    <message>
        <source>Spread:</source>
        <translation>Apertura:</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Tints towards white, shades towards black, tones towards grey, or a design system&apos;s scale 50 to 950 in even OKLCH lightness steps</source>
        <translation>Tintes hacia el blanco, sombras hacia el negro, tonos hacia el gris, o la escala 50 a 950 de un sistema de diseño en pasos uniformes de luminosidad OKLCH</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Escala:</translation>
    </message>
    <message>
        <source>Scale steps</source>
        <translation>Pasos de la escala</translation>
    </message>
    <message>
        <source>How many colours the tints, shades or tones have</source>
        <translation>Cuántos colores tienen los tintes, sombras o tonos</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Pasos:</translation>
    </message>
    <message>
        <source>Blend to colour</source>
        <translation>Color final de la mezcla</translation>
    </message>
    <message>
        <source>The colour the blend goes to: type, paste or drop any colour the window takes, or pick it</source>
        <translation>El color hacia el que va la mezcla: escriba, pegue o suelte cualquier color que acepte la ventana, o tómelo de la pantalla</translation>
    </message>
    <message>
        <source>Blend to:</source>
        <translation>Mezclar con:</translation>
    </message>
    <message>
        <source>Pick the blend&apos;s colour from the screen</source>
        <translation>Tomar el color de la mezcla de la pantalla</translation>
    </message>
    <message>
        <source>Picks the colour the blend goes to from anywhere on the screen</source>
        <translation>Toma de cualquier punto de la pantalla el color hacia el que va la mezcla</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>Tomar…</translation>
    </message>
    <message>
        <source>Blend steps</source>
        <translation>Pasos de la mezcla</translation>
    </message>
    <message>
        <source>How many colours the blend has, both ends included</source>
        <translation>Cuántos colores tiene la mezcla, incluidos ambos extremos</translation>
    </message>
    <message>
        <source>Blend space</source>
        <translation>Espacio de mezcla</translation>
    </message>
    <message>
        <source>The space the colours are mixed in, as CSS color-mix() takes it</source>
        <translation>El espacio en el que se mezclan los colores, tal como lo acepta color-mix() de CSS</translation>
    </message>
    <message>
        <source>In:</source>
        <translation>En:</translation>
    </message>
    <message>
        <source>Hue method</source>
        <translation>Método de tono</translation>
    </message>
    <message>
        <source>Which way round the hue circle the blend goes (spaces with a hue only)</source>
        <translation>En qué sentido recorre la mezcla el círculo de tonos (solo espacios con tono)</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Tono:</translation>
    </message>
    <message>
        <source>Swatches of the %1</source>
        <translation>Muestras de la %1</translation>
    </message>
    <message>
        <source>Click (or Enter) to take a colour, drag one out, or right-click to copy it</source>
        <translation>Pulse (o Intro) para tomar un color, arrástrelo fuera o pulse con el botón derecho para copiarlo</translation>
    </message>
    <message>
        <source>Add all to a new palette</source>
        <translation>Añadir todo a una paleta nueva</translation>
    </message>
    <message>
        <source>Add the %1&apos;s colours to a new palette</source>
        <translation>Añadir los colores de la %1 a una paleta nueva</translation>
    </message>
    <message>
        <source>Copy as CSS variables</source>
        <translation>Copiar como variables CSS</translation>
    </message>
    <message>
        <source>Copy the %1 as CSS variables</source>
        <translation>Copiar la %1 como variables CSS</translation>
    </message>
    <message>
        <source>Copy as design tokens</source>
        <translation>Copiar como tokens de diseño</translation>
    </message>
    <message>
        <source>Copy the %1 as design tokens (W3C JSON)</source>
        <translation>Copiar la %1 como tokens de diseño (W3C JSON)</translation>
    </message>
    <message>
        <source>Design scale</source>
        <translation>Escala de diseño</translation>
    </message>
    <message>
        <source>Blend %1 to %2</source>
        <translation>Mezcla de %1 a %2</translation>
    </message>
    <message>
        <source>Added the palette %1</source>
        <translation>Se añadió la paleta %1</translation>
    </message>
    <message>
        <source>the %1 as CSS variables</source>
        <translation>la %1 como variables CSS</translation>
    </message>
    <message>
        <source>the %1 as design tokens</source>
        <translation>la %1 como tokens de diseño</translation>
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
        <translation>Web: %1</translation>
    </message>
    <message>
        <source>e-mail: %1</source>
        <translation>Correo: %1</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Sun radiation wavelength in nanometres</source>
        <translation>Longitud de onda de la radiación solar en nanómetros</translation>
    </message>
    <message>
        <source>Temperature of black body in kelvins</source>
        <translation>Temperatura del cuerpo negro en kelvin</translation>
    </message>
    <message>
        <source>Spectrum from 380 to 780 nanometres</source>
        <translation>Espectro de 380 a 780 nanómetros</translation>
    </message>
    <message>
        <source>Black body colours from 1000 to 100000 kelvins</source>
        <translation>Colores del cuerpo negro de 1000 a 100000 kelvin</translation>
    </message>
    <message>
        <source>HSV colour circle</source>
        <translation>Círculo de color HSV</translation>
    </message>
    <message>
        <source>CIE xy chromaticity diagram</source>
        <translation>Diagrama de cromaticidad CIE xy</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>Opens the Qt colour-selection dialog on the current colour</source>
        <translation>Abre el diálogo de selección de color de Qt con el color actual</translation>
    </message>
    <message>
        <source>%1 colour %2</source>
        <extracomment>Accessible name of a colour panel: its caption (R, G, RGB, ...), then its hex code.</extracomment>
        <translation>%1 color %2</translation>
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
        <translation>todos los valores</translation>
    </message>
    <message>
        <source>WaveLength</source>
        <extracomment>A page of the model page book, as a screen reader names it.</extracomment>
        <translation>Long. de onda</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>RGB Panels</source>
        <translation>Paneles RGB</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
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
        <translation>Copiar hex al portapapeles</translation>
    </message>
    <message>
        <source>Standard color dialog</source>
        <translation>Selector de color</translation>
    </message>
    <message>
        <source>Opens standard Windows color-selection dialog</source>
        <translation>Abre el diálogo estándar de selección de color de Windows</translation>
    </message>
    <message>
        <source>Visit WWW pages</source>
        <translation>Visitar páginas web</translation>
    </message>
    <message>
        <source>Visit my free download page</source>
        <translation>Visite mi página de descargas gratuitas</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Button of the main window (opens the About box); fits 73 pixels.</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of the main window (closes the window); fits 73 pixels.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Slider name on the RGB page; short (about 45 pixels), abbreviate with a full stop as the English does.</extracomment>
        <translation>Rojo</translation>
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
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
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
        <translation>Negro</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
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
        <translation>Gam.</translation>
    </message>
    <message>
        <source>Sun radiation wavelength [nm]</source>
        <translation>Longitud de onda de la radiación solar [nm]</translation>
    </message>
    <message>
        <source>Temperature of black body [K]</source>
        <translation>Temperatura del cuerpo negro [K]</translation>
    </message>
    <message>
        <source> Color coord. </source>
        <extracomment>Frame title over the model choice, &quot;Colour coordinates&quot; abbreviated; keep the spaces on both sides.</extracomment>
        <translation> Coord. color </translation>
    </message>
    <message>
        <source>Radiation coordinates (for displays): Red Blue Green</source>
        <translation>Coordenadas de emisión (para pantallas): Rojo Verde Azul</translation>
    </message>
    <message>
        <source>Absorbsion coordinates (for printers): Cyan Magenta Yellow (Black)</source>
        <translation>Coordenadas de absorción (para impresoras): Cian Magenta Amarillo (Negro)</translation>
    </message>
    <message>
        <source>Hue Saturation Value</source>
        <translation>Tono Saturación Valor</translation>
    </message>
    <message>
        <source>Color differences nonlinear coordinates (derived from tristimulus luma, blue-luma, red-luma)</source>
        <translation>Coordenadas no lineales de diferencias de color (derivadas de luma triestímulo, luma-azul, luma-rojo)</translation>
    </message>
    <message>
        <source>Chromaticity coordinates and luminance</source>
        <translation>Coordenadas de cromaticidad y luminancia</translation>
    </message>
    <message>
        <source>Perceptualy uniform color system</source>
        <translation>Sistema de color perceptualmente uniforme</translation>
    </message>
    <message>
        <source>w.length</source>
        <extracomment>&quot;wavelength&quot; abbreviated; radio button 75 pixels wide.</extracomment>
        <translation>l. onda</translation>
    </message>
    <message>
        <source>temp.</source>
        <extracomment>&quot;temperature&quot; abbreviated; radio button 65 pixels wide.</extracomment>
        <translation>temp.</translation>
    </message>
    <message>
        <source>RGB red:</source>
        <extracomment>Name of a value on the &quot;Parameters&quot; page; the value starts 116 pixels to the right.</extracomment>
        <translation>Rojo RGB:</translation>
    </message>
    <message>
        <source>RGB green:</source>
        <translation>Verde RGB:</translation>
    </message>
    <message>
        <source>RGB blue:</source>
        <translation>Azul RGB:</translation>
    </message>
    <message>
        <source>Brightness (Br):</source>
        <translation>Brillo (Br):</translation>
    </message>
    <message>
        <source>Luminance (Y):</source>
        <translation>Luminancia (Y):</translation>
    </message>
    <message>
        <source>Lightness (L*):</source>
        <translation>Luminosidad (L*):</translation>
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
        <translation>Entero de 24 bits:</translation>
    </message>
    <message>
        <source>RGB/CMY Panels</source>
        <translation>Paneles RGB/CMY</translation>
    </message>
    <message>
        <source>Huebench 2 / Color coordinates</source>
        <translation>Huebench 2 / Coordenadas de color</translation>
    </message>
</context>
<context>
    <name>TMarsCaption</name>
    <message>
        <source>Close</source>
        <extracomment>Accessible name of a caption button.</extracomment>
        <translation>Cerrar</translation>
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
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Window menu</source>
        <extracomment>Accessible name of the caption&apos;s icon button, which opens the window menu.</extracomment>
        <translation>Menú de la ventana</translation>
    </message>
</context>
<context>
    <name>TMorePanel</name>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>&amp;Spaces</source>
        <translation>&amp;Espacios</translation>
    </message>
    <message>
        <source>The colour in today&apos;s CSS forms</source>
        <translation>El color en las formas CSS actuales</translation>
    </message>
    <message>
        <source>Co&amp;ntrast</source>
        <translation>Co&amp;ntraste</translation>
    </message>
    <message>
        <source>The colour as text on a background: WCAG and APCA contrast</source>
        <translation>El color como texto sobre un fondo: contraste WCAG y APCA</translation>
    </message>
    <message>
        <source>&amp;Vision</source>
        <translation>&amp;Visión</translation>
    </message>
    <message>
        <source>The colour as seen with colour-vision deficiencies</source>
        <translation>El color tal como se ve con deficiencias de la visión del color</translation>
    </message>
    <message>
        <source>&amp;Palette</source>
        <translation>&amp;Paleta</translation>
    </message>
    <message>
        <source>The colours you settled on, and your palettes</source>
        <translation>Los colores que ha elegido y sus paletas</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;Generar</translation>
    </message>
    <message>
        <source>Harmonies, scales and blends made from the colour</source>
        <translation>Armonías, escalas y mezclas creadas a partir del color</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>Tomar…</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Tomar de la pantalla</translation>
    </message>
</context>
<context>
    <name>TMoreSwitch</name>
    <message>
        <source>More ▾</source>
        <extracomment>Button that opens the panel under the window; the arrow shows it opens.</extracomment>
        <translation>Más ▾</translation>
    </message>
    <message>
        <source>Less ▴</source>
        <translation>Menos ▴</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Colour forms, contrast, colour vision and palettes (%1)</source>
        <translation>Formas de color, contraste, visión del color y paletas (%1)</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written</source>
        <translation>No se pudo escribir el archivo de configuración %1</translation>
    </message>
</context>
<context>
    <name>TPaletteCheckView</name>
    <message>
        <source>Check of &quot;%1&quot;</source>
        <translation>Comprobación de «%1»</translation>
    </message>
    <message>
        <source>&amp;Target:</source>
        <translation>&amp;Objetivo:</translation>
    </message>
    <message>
        <source>What every pair is held against: a WCAG level or an APCA lightness contrast</source>
        <translation>Con qué se compara cada par: un nivel WCAG o un contraste de luminosidad APCA</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>&amp;Contrast of each colour (row) as text on each (column) as background:</source>
        <translation>&amp;Contraste de cada color (fila) como texto sobre cada color (columna) como fondo:</translation>
    </message>
    <message>
        <source>Contrast grid</source>
        <translation>Cuadrícula de contraste</translation>
    </message>
    <message>
        <source>Pairs that become hard to tell apart (ΔEOK of the simulated pair below %1):</source>
        <translation>Pares que se vuelven difíciles de distinguir (ΔEOK del par simulado menor que %1):</translation>
    </message>
    <message>
        <source>Colour-vision conflicts</source>
        <translation>Conflictos de visión del color</translation>
    </message>
    <message>
        <source>%1: %2 and %3 (ΔEOK %4; %5 with normal vision)</source>
        <extracomment>A colour-vision conflict: the deficiency, the two colours, ΔEOK as simulated and as seen.</extracomment>
        <translation>%1: %2 y %3 (ΔEOK %4; %5 con visión normal)</translation>
    </message>
    <message>
        <source>None: every pair stays apart for all four deficiencies</source>
        <translation>Ninguno: todos los pares se distinguen con las cuatro deficiencias</translation>
    </message>
    <message>
        <source>the same colour</source>
        <translation>el mismo color</translation>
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
        <translation>alcanza</translation>
    </message>
    <message>
        <source>below</source>
        <translation>por debajo de</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n ordered pairs reach the target</source>
        <extracomment>The check&apos;s summary: %1 pairs of %n reach the target; the conflicts follow.</extracomment>
        <translation>
            <numerusform>%1 de %n par ordenado alcanza el objetivo</numerusform>
            <numerusform>%1 de %n pares ordenados alcanzan el objetivo</numerusform>
        </translation>
    </message>
    <message>
        <source>1 colour-vision conflict</source>
        <translation>1 conflicto de visión del color</translation>
    </message>
    <message numerus="yes">
        <source>%n colour-vision conflicts</source>
        <translation>
            <numerusform>%n conflicto de visión del color</numerusform>
            <numerusform>%n conflictos de visión del color</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPaletteFiles</name>
    <message>
        <source>GIMP palette</source>
        <extracomment>A kind of palette file in the file dialog&apos;s list of filters.</extracomment>
        <translation>Paleta de GIMP</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>Propiedades personalizadas de CSS</translation>
    </message>
    <message>
        <source>Huebench JSON</source>
        <translation>JSON de Huebench</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Texto plano</translation>
    </message>
    <message>
        <source>Palette files (%1)</source>
        <translation>Archivos de paleta (%1)</translation>
    </message>
    <message>
        <source>%1: not a palette file (.gpl, .ase, .css, .json or .txt)</source>
        <translation>%1: no es un archivo de paleta (.gpl, .ase, .css, .json o .txt)</translation>
    </message>
    <message>
        <source>%1: not a palette file name</source>
        <translation>%1: no es un nombre de archivo de paleta</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>TPaletteTab</name>
    <message>
        <source>Check…</source>
        <translation>Comprobar…</translation>
    </message>
    <message>
        <source>Check palette</source>
        <translation>Comprobar la paleta</translation>
    </message>
    <message>
        <source>Contrast of every pair of the palette&apos;s colours, and the pairs colour-vision deficiencies make hard to tell apart</source>
        <translation>Contraste de cada par de colores de la paleta y los pares que las deficiencias de la visión del color hacen difíciles de distinguir</translation>
    </message>
</context>
<context>
    <name>TPortalRequest</name>
    <message>
        <source>no desktop portal on the session bus</source>
        <translation>no hay ningún portal del escritorio en el bus de sesión</translation>
    </message>
    <message>
        <source>the desktop portal did not answer within %1 s</source>
        <translation>el portal del escritorio no respondió en %1 s</translation>
    </message>
    <message>
        <source>the session bus went away</source>
        <translation>el bus de sesión desapareció</translation>
    </message>
    <message>
        <source>the desktop portal refused (%1)</source>
        <translation>el portal del escritorio rechazó la petición (%1)</translation>
    </message>
    <message>
        <source>no session bus to reach the desktop portal</source>
        <translation>no hay bus de sesión para llegar al portal del escritorio</translation>
    </message>
    <message>
        <source>the desktop portal left the session bus before it answered</source>
        <translation>el portal del escritorio abandonó el bus de sesión antes de responder</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s answer holds no colour</source>
        <translation>la respuesta del portal del escritorio no contiene ningún color</translation>
    </message>
    <message>
        <source>the desktop portal ended the pick without a colour</source>
        <translation>el portal del escritorio terminó la selección sin un color</translation>
    </message>
</context>
<context>
    <name>TScreenGrab</name>
    <message>
        <source>reading the screen needs an X11 session</source>
        <translation>leer la pantalla requiere una sesión X11</translation>
    </message>
    <message>
        <source>this screen&apos;s pixel format cannot be read</source>
        <translation>no se puede leer el formato de píxel de esta pantalla</translation>
    </message>
    <message>
        <source>the X server refused to give the screen&apos;s pixels</source>
        <translation>el servidor X se negó a proporcionar los píxeles de la pantalla</translation>
    </message>
</context>
<context>
    <name>TScreenPick</name>
    <message>
        <source>huebench: picking cancelled
</source>
        <translation>huebench: selección cancelada
</translation>
    </message>
    <message>
        <source>huebench: cannot pick from the screen: %1
</source>
        <translation>huebench: no se puede tomar un color de la pantalla: %1
</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Tomar de la pantalla</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>Tomar un color de la pantalla</translation>
    </message>
    <message>
        <source>Picking cancelled; the colour is unchanged</source>
        <translation>Selección cancelada; el color no ha cambiado</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: %1</source>
        <translation>No se puede tomar un color de la pantalla: %1</translation>
    </message>
</context>
<context>
    <name>TScreenPicker</name>
    <message>
        <source>Huebench magnifier</source>
        <translation>Lupa de Huebench</translation>
    </message>
    <message>
        <source>Magnifier</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>another program holds the pointer or the keyboard</source>
        <translation>otro programa tiene capturado el puntero o el teclado</translation>
    </message>
    <message>
        <source>reading the screen needs an X11 session</source>
        <translation>leer la pantalla requiere una sesión X11</translation>
    </message>
    <message>
        <source>the pointer&apos;s place cannot be read</source>
        <translation>no se puede leer la posición del puntero</translation>
    </message>
    <message>
        <source>the pointer cannot be moved</source>
        <translation>no se puede mover el puntero</translation>
    </message>
</context>
<context>
    <name>TSpacesTab</name>
    <message>
        <source>CSS colour forms of the colour&apos;s bytes read as sRGB, as CSS reads them. Type or paste a colour into a row and press Enter to take it.</source>
        <translation>Formas de color CSS de los bytes del color leídos como sRGB, tal como los lee CSS. Escriba o pegue un color en una fila y pulse Intro para aplicarlo.</translation>
    </message>
    <message>
        <source>%1 as CSS writes it: the colour&apos;s bytes read as sRGB. Type or paste a colour here and press Enter to take it.</source>
        <translation>%1 tal como lo escribe CSS: los bytes del color leídos como sRGB. Escriba o pegue un color aquí y pulse Intro para aplicarlo.</translation>
    </message>
    <message>
        <source>
Its L is CIELAB lightness of sRGB (D50, as CSS has it); the &quot;Parameters&quot; page&apos;s Lightness (L*) is the window&apos;s own model (its linear RGB) and differs.</source>
        <translation>
Su L es la luminosidad CIELAB de sRGB (D50, como en CSS); la Luminosidad (L*) de la página «Parámetros» es el modelo propio de la ventana (su RGB lineal) y difiere.</translation>
    </message>
    <message>
        <source>
Its L is OKLab lightness (0 to 1), not the &quot;Parameters&quot; page&apos;s L*.</source>
        <translation>
Su L es la luminosidad OKLab (de 0 a 1), no la L* de la página «Parámetros».</translation>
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
        <translation>Copiar el texto %1</translation>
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
        <translation>Nombre del color</translation>
    </message>
</context>
<context>
    <name>TUndoList</name>
    <message>
        <source>add %1</source>
        <extracomment>Undo step, shown after &quot;Undo &quot;/&quot;Redo &quot;; %1 is a colour.</extracomment>
        <translation>añadir %1</translation>
    </message>
    <message>
        <source>remove %1</source>
        <translation>quitar %1</translation>
    </message>
    <message>
        <source>move %1</source>
        <translation>mover %1</translation>
    </message>
    <message>
        <source>rename %1</source>
        <translation>renombrar %1</translation>
    </message>
    <message>
        <source>new palette &quot;%1&quot;</source>
        <translation>paleta nueva «%1»</translation>
    </message>
    <message>
        <source>rename palette &quot;%1&quot;</source>
        <translation>renombrar la paleta «%1»</translation>
    </message>
    <message>
        <source>delete palette &quot;%1&quot;</source>
        <translation>eliminar la paleta «%1»</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Undo with the step it undoes, e.g. &quot;Undo colour #FF0000&quot;.</extracomment>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer %1</translation>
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
        <translation>Copiar todos los valores</translation>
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
        <translation>Texto de ejemplo</translation>
    </message>
    <message>
        <source>Nearest names — </source>
        <translation>Nombres más cercanos — </translation>
    </message>
    <message>
        <source>&amp;Severity:</source>
        <translation>&amp;Gravedad:</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravedad</translation>
    </message>
    <message>
        <source>How strong the deficiency is: 0 % normal vision, 100 % the dichromat (Machado et al. 2009)</source>
        <translation>Intensidad de la deficiencia: 0 % visión normal, 100 % el dicrómata (Machado et al. 2009)</translation>
    </message>
    <message>
        <source>Normal vision</source>
        <translation>Visión normal</translation>
    </message>
    <message>
        <source>%1: text on the background</source>
        <translation>%1: texto sobre el fondo</translation>
    </message>
    <message>
        <source>Nearest colour names</source>
        <translation>Nombres de color más cercanos</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>The severity slider&apos;s value, in per cent.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Text on the background as seen: ΔEOK %1, contrast %2. Hard to tell apart below ΔEOK %3; readable from 4.5:1, large text only from 3:1.</source>
        <extracomment>The figures behind a verdict of the Vision tab, and the thresholds they are held against.</extracomment>
        <translation>Texto sobre el fondo tal como se ve: ΔEOK %1, contraste %2. Difícil de distinguir por debajo de ΔEOK %3; legible desde 4.5:1, solo texto grande desde 3:1.</translation>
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
        <translation>&amp;Tamaño</translation>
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
        <translation>&amp;Cerrar</translation>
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
        <translation>APCA Lc 45 (titulares grandes)</translation>
    </message>
    <message>
        <source>APCA Lc 60 (content text)</source>
        <translation>APCA Lc 60 (texto de contenido)</translation>
    </message>
    <message>
        <source>APCA Lc 75 (body text)</source>
        <translation>APCA Lc 75 (texto principal)</translation>
    </message>
    <message>
        <source>APCA Lc 90 (body text, preferred)</source>
        <translation>APCA Lc 90 (texto principal, preferido)</translation>
    </message>
    <message>
        <source>Readable as body text (AAA)</source>
        <translation>Legible como texto principal (AAA)</translation>
    </message>
    <message>
        <source>Readable as body text (AA)</source>
        <translation>Legible como texto principal (AA)</translation>
    </message>
    <message>
        <source>Too weak for body text; fine for large headings</source>
        <translation>Demasiado débil para texto principal; válido para titulares grandes</translation>
    </message>
    <message>
        <source>Too weak for any text</source>
        <translation>Demasiado débil para cualquier texto</translation>
    </message>
    <message>
        <source>APCA: fine for body text, even at length</source>
        <translation>APCA: válido para texto principal, incluso extenso</translation>
    </message>
    <message>
        <source>APCA: fine for body text</source>
        <translation>APCA: válido para texto principal</translation>
    </message>
    <message>
        <source>APCA: too weak for body text; fine for other content text</source>
        <translation>APCA: demasiado débil para texto principal; válido para otro texto de contenido</translation>
    </message>
    <message>
        <source>APCA: too weak for body text; fine for large headings</source>
        <translation>APCA: demasiado débil para texto principal; válido para titulares grandes</translation>
    </message>
    <message>
        <source>APCA: too weak to read; only for short spot text</source>
        <translation>APCA: demasiado débil para leer; solo para textos breves y puntuales</translation>
    </message>
    <message>
        <source>APCA: too weak for any text</source>
        <translation>APCA: demasiado débil para cualquier texto</translation>
    </message>
    <message>
        <source>Readable</source>
        <translation>Legible</translation>
    </message>
    <message>
        <source>Large text only</source>
        <translation>Solo texto grande</translation>
    </message>
    <message>
        <source>Told apart, too weak for text</source>
        <translation>Distinguibles, demasiado débil para texto</translation>
    </message>
    <message>
        <source>Hard to tell apart</source>
        <translation>Difíciles de distinguir</translation>
    </message>
    <message>
        <source>Contrast target</source>
        <translation>Objetivo de contraste</translation>
    </message>
    <message>
        <source>%1. %2.</source>
        <extracomment>The contrast tab&apos;s verdict: %1 says what WCAG allows, %2 what APCA allows.</extracomment>
        <translation>%1. %2.</translation>
    </message>
    <message>
        <source>WCAG, the Web Content Accessibility Guidelines, measure contrast as a ratio of the two colours&apos; luminances, from 1:1 (none) to 21:1 (black on white).</source>
        <translation>WCAG, las Pautas de Accesibilidad para el Contenido Web, mide el contraste como la relación entre las luminancias de los dos colores, de 1:1 (ninguno) a 21:1 (negro sobre blanco).</translation>
    </message>
    <message>
        <source>AA is the level most rules and laws ask for; AAA is the stricter level, for text read at length; large text is 24 px, or 18.66 px bold, and larger.</source>
        <translation>AA es el nivel que exigen la mayoría de normas y leyes; AAA es el nivel más estricto, para textos de lectura prolongada; el texto grande es de 24 px, o 18.66 px en negrita, o mayor.</translation>
    </message>
    <message>
        <source>APCA, the Accessible Perceptual Contrast Algorithm, gives the lightness contrast Lc as perceived, about 0 to 106, negative for light text on dark: Lc 75 suits body text, 60 other text, 45 large headings.</source>
        <translation>APCA, el algoritmo de contraste perceptual accesible (Accessible Perceptual Contrast Algorithm), da el contraste de luminosidad Lc tal como se percibe, de 0 a 106 aproximadamente, negativo para texto claro sobre oscuro: Lc 75 es adecuado para texto principal, 60 para otro texto, 45 para titulares grandes.</translation>
    </message>
</context>
<context>
    <name>tonegrid</name>
    <message>
        <source>the WCAG 2.2 contrast ratio and pass marks, and APCA Lc; with a requirement,
      exit status 1 when a pair fails it</source>
        <extracomment>A command&apos;s summary in tonegrid --help; continued lines start with six spaces.</extracomment>
        <translation>la relación de contraste WCAG 2.2 y sus umbrales, y el Lc de APCA; con un
      requisito, estado de salida 1 si un par no lo cumple</translation>
    </message>
    <message>
        <source>the mix of two colours, as CSS&apos;s color-mix(in SPACE, A, B P%)</source>
        <translation>la mezcla de dos colores, como color-mix(in SPACE, A, B P%) de CSS</translation>
    </message>
    <message>
        <source>a gradient of N colours from A to B, ends included, one a line</source>
        <translation>un degradado de N colores de A a B, extremos incluidos, uno por línea</translation>
    </message>
    <message>
        <source>the colours lighter, darker, more or less saturated or turned, gamut-mapped</source>
        <translation>los colores más claros, más oscuros, más o menos saturados o con el tono
      girado, ajustados a la gama</translation>
    </message>
    <message>
        <source>black or white, whichever contrasts more with the background, and its ratio</source>
        <translation>negro o blanco, el que más contraste con el fondo, y su relación</translation>
    </message>
    <message>
        <source>the colours as seen with a colour-vision deficiency</source>
        <translation>los colores tal como se ven con una deficiencia de la visión del color</translation>
    </message>
    <message>
        <source>the nearest CSS name and the nearest name of a larger list</source>
        <translation>el nombre CSS más cercano y el nombre más cercano de una lista más amplia</translation>
    </message>
    <message>
        <source>the difference of two colours as given (before any gamut mapping): CIEDE2000
      (the default), CIE76 or the OKLab distance</source>
        <translation>la diferencia de dos colores tal como se dan (antes de ajustar a la gama):
      CIEDE2000 (por defecto), CIE76 o la distancia en OKLab</translation>
    </message>
    <message>
        <source>palette files converted between gpl, ase, css, json and txt, listed, or checked for contrast and colour-vision conflicts</source>
        <translation>archivos de paleta convertidos entre gpl, ase, css, json y txt, listados o comprobados en contraste y conflictos de visión del color</translation>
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
        <translation>Uso: tonegrid [opciones] [COLOUR...]
     tonegrid COMMAND [opciones] ... (véase Comandos más abajo)
Muestra lo que Huebench enseña de cada color. Un color es un color CSS:
#rgb, #rrggbb (rrggbb sin &apos;#&apos;), rgb(), hsl(), hwb(), lab(), lch(),
oklab(), oklch(), color(SPACE ...) o un nombre de color; uno fuera de sRGB
se muestra ajustado a su gama. Sin color ni opción espectral, los colores
se leen de la entrada estándar, uno por línea.

Opciones:
  --json            un objeto JSON por línea en lugar de un bloque legible
  --to FORM         un texto CSS por línea en FORM: hex, rgb, hsl, hwb, lab,
                    lch, oklab, oklch o un espacio de color(): srgb,
                    srgb-linear, display-p3, a98-rgb, prophoto-rgb,
                    rec2020, xyz, xyz-d65, xyz-d50
  --wavelength NM   el color de la luz de NM nanómetros (380 a 780)
  --kelvin K        el color de un cuerpo negro a K kelvin (1000 a 11000)
  --gamma G         gamma de los colores espectrales (mayor que 0, como
                    máximo 10; por defecto 1)
  -h, --help        este texto
  --version         versión del programa y de la biblioteca

Estado de salida: 0 todos los colores leídos, 1 alguno no era un color,
2 error de uso.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>la opción &apos;%1&apos; necesita un valor</translation>
    </message>
    <message>
        <source>tonegrid: %1 (see tonegrid %2 --help)
</source>
        <translation>tonegrid: %1 (véase tonegrid %2 --help)
</translation>
    </message>
    <message>
        <source>not a colour: %1: %2</source>
        <translation>no es un color: %1: %2</translation>
    </message>
    <message>
        <source>
Commands (chosen by the first argument):
</source>
        <translation>
Comandos (elegidos por el primer argumento):
</translation>
    </message>
    <message>
        <source>tonegrid: not a colour: %1: %2
</source>
        <extracomment>%1 is the text read, or &quot;(empty)&quot; for an empty line; %2 says why it is no colour.</extracomment>
        <translation>tonegrid: no es un color: %1: %2
</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vacío)</translation>
    </message>
    <message>
        <source>tonegrid: %1 (see tonegrid --help)
</source>
        <translation>tonegrid: %1 (véase tonegrid --help)
</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>above %1 and at most %2</source>
        <translation>mayor que %1 y como máximo %2</translation>
    </message>
    <message>
        <source>option &apos;--to&apos;: &apos;%1&apos; is not a form (%2)</source>
        <translation>opción &apos;--to&apos;: &apos;%1&apos; no es una forma (%2)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos;: &apos;%2&apos; is not a number %3</source>
        <extracomment>%3 is a range: &quot;380 to 780&quot; or &quot;above 0 and at most 10&quot;.</extracomment>
        <translation>opción &apos;%1&apos;: &apos;%2&apos; no es un número de %3</translation>
    </message>
    <message>
        <source>options &apos;--to&apos; and &apos;--json&apos; do not go together</source>
        <translation>las opciones &apos;--to&apos; y &apos;--json&apos; no pueden usarse juntas</translation>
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
Muestra cada color ajustado: la luminosidad sube o baja D puntos
porcentuales, el croma (la saturación en HSL) D por ciento de su escala CSS,
y el tono gira DEG grados. En OKLCh (por defecto) el 100% de luminosidad es
L 1 y el 100% de croma es C 0.4; en HSL son l y s tal como los escribe
hsl(). Un resultado fuera de sRGB se ajusta a la gama para su código hex.
Sin color, los colores se leen de la entrada estándar, uno por línea.

Opciones:
  --lighten D, --darken D        sube o baja la luminosidad D (p. ej. 10 o 10%)
  --saturate D, --desaturate D   sube o baja el croma o la saturación D
  --rotate DEG                   el tono girado DEG grados
  --in oklch|hsl                 el espacio en que se ajusta (oklch por defecto)
  --to FORM                      la forma del resultado (hex por defecto)
  --json                         un objeto JSON por línea, coord. sin redondear
  -h, --help                     este texto

Estado de salida: 0 todos los colores leídos, 1 alguno no era un color,
2 error de uso.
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
Muestra la relación de contraste WCAG 2.2 de los dos colores, si alcanza
cada umbral (AA y AAA para texto normal y grande, 3:1 para lo no textual)
y el contraste de luminosidad Lc de APCA-W3 0.1.9 del primer plano como
texto sobre el fondo (positivo para oscuro sobre claro, negativo para claro
sobre oscuro). La relación se compara sin redondear y se muestra truncada
a dos decimales, de modo que 4.478 se lee 4.47:1 y no alcanza 4.5:1. Sin
color, cada línea de la entrada estándar es un par: dos colores separados
por espacio en blanco o una coma.

Opciones:
  --min RATIO       exige una relación de al menos RATIO (p. ej. 4.5)
  --level AA|AAA    exige el umbral AA (4.5:1) o AAA (7:1) de WCAG para texto;
  --large           con --level: para texto grande (3:1 y 4.5:1)
  --apca LC         exige un Lc de APCA de al menos LC en magnitud (p. ej. 60)
  --json            un objeto JSON por línea, números sin redondear
  -h, --help        este texto

Estado de salida: 0 todos los pares leídos (y, con un requisito, todos lo
cumplen), 1 alguno no era un color o no cumplió el requisito, 2 error de uso.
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
Muestra la diferencia de los dos colores tal como se dan, antes de ajustar
a la gama: CIEDE2000 (por defecto) o CIE76 en CIELAB con D50, o la
distancia euclídea en OKLab (ok). Sin colores, cada línea de la entrada
estándar es un par: dos colores separados por espacio en blanco o una coma.

Opciones:
  --method M        2000, 76 u ok
  --json            un objeto JSON: a, b, method, delta_e
  -h, --help        este texto

Estado de salida: 0 todos los pares leídos, 1 alguno no era un color,
2 error de uso.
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
Muestra la mezcla de los colores A y B tal como la hace color-mix() de CSS:
&apos;tonegrid mix A B --in SPACE --amount P&apos; es color-mix(in SPACE, A, B P%).
Un color fuera de sRGB se escribe en sus propias coordenadas con --to y se
ajusta a la gama para su código hex. Sin color, cada línea de la entrada
estándar es un par: dos colores separados por espacio en blanco o una coma.

Opciones:
  --in SPACE        srgb, srgb-linear, display-p3, a98-rgb, prophoto-rgb,
                    rec2020, lab, oklab (por defecto), xyz, xyz-d50,
                    xyz-d65, hsl, hwb, lch u oklch
  --hue METHOD      shorter (por defecto), longer, increasing o
                    decreasing: el sentido en el círculo de tonos (solo
                    hsl, hwb, lch y oklch)
  --amount P        la parte de B, de 0 a 100 (por ciento; por defecto 50)
  --to FORM         la forma del resultado: hex (por defecto), rgb, hsl,
                    hwb, lab, lch, oklab, oklch o un espacio de color()
  --json            un objeto JSON por línea, coordenadas sin redondear
  -h, --help        este texto

Estado de salida: 0 todos los pares leídos, 1 alguno no era un color,
2 error de uso.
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
Muestra el color con nombre más cercano a cada color: entre los 148 nombres
CSS y entre la selección de unos 5000 nombres del paquete color-name-list
(licencia MIT). El más cercano es el de menor ΔEOK (distancia en OKLab); el
nombre del propio color se marca como exact. Sin color, los colores se leen
de la entrada estándar, uno por línea.

Opciones:
  --json            un objeto JSON por línea, ΔEOK sin redondear
  -h, --help        este texto

Estado de salida: 0 todos los colores leídos, 1 alguno no era un color,
2 error de uso.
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
convert lee las paletas de IN y las escribe en OUT; show lista las paletas
de FILE y sus colores; check da, para cada paleta, el contraste de cada
color como texto sobre cada uno de los demás (relación WCAG con el umbral
del objetivo, Lc de APCA) y los pares que la visión protán, deután, tritán
o acromática apenas distingue (deltaEOK menor que 0.05 simulado, al menos
0.05 con visión normal). FORMAT es gpl (paleta de GIMP), ase (Adobe Swatch
Exchange), css (propiedades personalizadas de CSS), json (archivo de paleta
de Huebench) o txt (un color por línea); sin --from ni --to se deduce de la
extensión del archivo. &quot;-&quot; lee la entrada estándar o escribe en la salida
estándar, y entonces necesita --from o --to. OUT se reemplaza en un solo
paso: nunca queda escrito a medias.

Opciones:
  --from FORMAT     el formato de IN o FILE
  --to FORMAT       el formato de OUT
  --json            show: las paletas como archivo de paleta JSON de Huebench;
                    check: un objeto JSON por paleta, cifras sin redondear
  --target TARGET   check: aa (4.5:1, por defecto), aa-large (3:1), aaa
                    (7:1), aaa-large (4.5:1) o un |Lc| de APCA de lc45,
                    lc60, lc75 o lc90
  --fail-on WHAT    check: estado de salida 1 si un par es difícil de
                    distinguir (conflicts) o si un par de colores no alcanza
                    el objetivo en ningún sentido (contrast)
  -h, --help        este texto

Estado de salida: 0 hecho, 1 no se pudo leer o escribir un archivo (o check
encontró lo que indica --fail-on), 2 error de uso.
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
Muestra cada color tal como se ve con una deficiencia de la visión del color,
simulada en sRGB lineal con las matrices de Machado, Oliveira y Fernandes
(2009); achroma conserva solo la luminancia. Sin color, los colores se leen
de la entrada estándar, uno por línea.

Opciones:
  --deficiency KIND protan (rojo), deutan (verde), tritan (azul) o
                    achroma (sin visión del color); obligatoria
  --severity S      de 0 (visión normal) a 1 (el dicrómata; por defecto 1),
                    interpolada entre las décimas publicadas
  --json            un objeto JSON por línea, el color simulado como #RRGGBB
  -h, --help        este texto

Estado de salida: 0 todos los colores leídos, 1 alguno no era un color,
2 error de uso.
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
Muestra un degradado de N colores (2 a 10000) de A a B, extremos incluidos,
uno por línea: el paso i es color-mix(in SPACE, A, B P%) con
P = 100 i / (N - 1). Sin operandos, cada línea de la entrada estándar es
&apos;A B N&apos;.

Opciones:
  --in SPACE        el espacio en que se mezcla, tal como lo acepta tonegrid
                    mix (oklab por defecto)
  --hue METHOD      shorter (por defecto), longer, increasing o decreasing
  --to FORM         la forma de cada color (hex por defecto)
  --json            un objeto JSON por color, coordenadas sin redondear
  -h, --help        este texto

Estado de salida: 0 todo leído, 1 alguno no era un color, 2 error de uso.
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
Muestra, para cada fondo, el color de texto de los dos, negro o blanco,
con la mayor relación de contraste WCAG 2.2 sobre él (negro si empatan), y
esa relación: &apos;#000000 8.59:1&apos;. Sin color, los colores se leen de la
entrada estándar, uno por línea.

Opciones:
  --to FORM         la forma del color de texto (hex por defecto)
  --json            un objeto JSON por línea, la relación sin redondear
  -h, --help        este texto

Estado de salida: 0 todos los colores leídos, 1 alguno no era un color,
2 error de uso.
</translation>
    </message>
    <message>
        <source>option &apos;%1&apos;: &apos;%2&apos; is not a number</source>
        <translation>opción &apos;%1&apos;: &apos;%2&apos; no es un número</translation>
    </message>
    <message>
        <source>option &apos;--in&apos;: &apos;%1&apos; is not oklch or hsl</source>
        <translation>opción &apos;--in&apos;: &apos;%1&apos; no es oklch ni hsl</translation>
    </message>
    <message>
        <source>option &apos;--min&apos;: &apos;%1&apos; is not a ratio 1 to 21</source>
        <translation>opción &apos;--min&apos;: &apos;%1&apos; no es una relación de 1 a 21</translation>
    </message>
    <message>
        <source>ratio at least %1:1</source>
        <extracomment>A requirement, in &quot;Required: ...&quot;: the ratio given with --min.</extracomment>
        <translation>relación de al menos %1:1</translation>
    </message>
    <message>
        <source>option &apos;--level&apos;: &apos;%1&apos; is not AA or AAA</source>
        <translation>opción &apos;--level&apos;: &apos;%1&apos; no es AA ni AAA</translation>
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
        <translation>la opción &apos;--large&apos; va con --level</translation>
    </message>
    <message>
        <source>option &apos;--apca&apos;: &apos;%1&apos; is not an Lc 0 to 110</source>
        <translation>opción &apos;--apca&apos;: &apos;%1&apos; no es un Lc de 0 a 110</translation>
    </message>
    <message>
        <source>APCA Lc at least %1</source>
        <translation>APCA Lc de al menos %1</translation>
    </message>
    <message>
        <source>contrast takes two colours, FOREGROUND and BACKGROUND</source>
        <translation>contrast admite dos colores, FOREGROUND y BACKGROUND</translation>
    </message>
    <message>
        <source>option &apos;--method&apos;: &apos;%1&apos; is not 2000, 76 or ok</source>
        <translation>opción &apos;--method&apos;: &apos;%1&apos; no es 2000, 76 ni ok</translation>
    </message>
    <message numerus="yes">
        <source>needs two colours, %n given</source>
        <translation>
            <numerusform>necesita dos colores, se dio %n</numerusform>
            <numerusform>necesita dos colores, se dieron %n</numerusform>
        </translation>
    </message>
    <message>
        <source>option &apos;--to&apos;: &apos;%1&apos; is not a colour form</source>
        <translation>opción &apos;--to&apos;: &apos;%1&apos; no es una forma de color</translation>
    </message>
    <message>
        <source>option &apos;--in&apos;: &apos;%1&apos; is not %2</source>
        <translation>opción &apos;--in&apos;: &apos;%1&apos; no es %2</translation>
    </message>
    <message>
        <source>option &apos;--hue&apos;: &apos;%1&apos; is not shorter, longer, increasing or decreasing</source>
        <translation>opción &apos;--hue&apos;: &apos;%1&apos; no es shorter, longer, increasing ni decreasing</translation>
    </message>
    <message>
        <source>option &apos;--hue&apos; needs a space with a hue (--in hsl, hwb, lch or oklch)</source>
        <translation>la opción &apos;--hue&apos; necesita un espacio con tono (--in hsl, hwb, lch u oklch)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no color-mix() method</source>
        <translation>&apos;%1&apos; no es un método de color-mix()</translation>
    </message>
    <message numerus="yes">
        <source>not a colour pair: %1: expected two colours, found %n</source>
        <translation>
            <numerusform>no es un par de colores: %1: se esperaban dos colores, se encontró %n</numerusform>
            <numerusform>no es un par de colores: %1: se esperaban dos colores, se encontraron %n</numerusform>
        </translation>
    </message>
    <message>
        <source>option &apos;--amount&apos;: &apos;%1&apos; is not a percentage 0 to 100</source>
        <translation>opción &apos;--amount&apos;: &apos;%1&apos; no es un porcentaje de 0 a 100</translation>
    </message>
    <message>
        <source>mix takes two colours, A and B</source>
        <translation>mix admite dos colores, A y B</translation>
    </message>
    <message>
        <source>option &apos;%1&apos;: &apos;%2&apos; is not %3</source>
        <translation>opción &apos;%1&apos;: &apos;%2&apos; no es %3</translation>
    </message>
    <message>
        <source>&apos;-&apos; needs %1 %2</source>
        <translation>&apos;-&apos; necesita %1 %2</translation>
    </message>
    <message>
        <source>cannot tell the format of &apos;%1&apos; from its name; give %2</source>
        <translation>no se puede deducir el formato de &apos;%1&apos; por su nombre; indique %2</translation>
    </message>
    <message>
        <source>tonegrid: %1: cannot be read: %2
</source>
        <translation>tonegrid: %1: no se puede leer: %2
</translation>
    </message>
    <message>
        <source>option &apos;--to&apos; is for convert</source>
        <translation>la opción &apos;--to&apos; es para convert</translation>
    </message>
    <message>
        <source>%1 takes one FILE</source>
        <translation>%1 admite un solo FILE</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is for check</source>
        <translation>la opción &apos;%1&apos; es para check</translation>
    </message>
    <message>
        <source>option &apos;--target&apos;: &apos;%1&apos; is not aa, aa-large, aaa, aaa-large, lc45, lc60, lc75 or lc90</source>
        <translation>opción &apos;--target&apos;: &apos;%1&apos; no es aa, aa-large, aaa, aaa-large, lc45, lc60, lc75 ni lc90</translation>
    </message>
    <message>
        <source>option &apos;--fail-on&apos;: &apos;%1&apos; is not conflicts or contrast</source>
        <translation>opción &apos;--fail-on&apos;: &apos;%1&apos; no es conflicts ni contrast</translation>
    </message>
    <message>
        <source>option &apos;--json&apos; is for show or check</source>
        <translation>la opción &apos;--json&apos; es para show o check</translation>
    </message>
    <message>
        <source>convert takes IN and OUT</source>
        <translation>convert admite IN y OUT</translation>
    </message>
    <message>
        <source>tonegrid: %1: cannot be written: %2
</source>
        <translation>tonegrid: %1: no se puede escribir: %2
</translation>
    </message>
    <message>
        <source>expected convert, show or check</source>
        <translation>se esperaba convert, show o check</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not convert, show or check</source>
        <translation>&apos;%1&apos; no es convert, show ni check</translation>
    </message>
    <message>
        <source>option &apos;--deficiency&apos; is needed</source>
        <translation>la opción &apos;--deficiency&apos; es obligatoria</translation>
    </message>
    <message>
        <source>option &apos;--deficiency&apos;: &apos;%1&apos; is not protan, deutan, tritan or achroma</source>
        <translation>opción &apos;--deficiency&apos;: &apos;%1&apos; no es protan, deutan, tritan ni achroma</translation>
    </message>
    <message>
        <source>option &apos;--severity&apos;: &apos;%1&apos; is not a number 0 to 1</source>
        <translation>opción &apos;--severity&apos;: &apos;%1&apos; no es un número de 0 a 1</translation>
    </message>
    <message>
        <source>steps takes two colours and a count, A B N</source>
        <translation>steps admite dos colores y un número, A B N</translation>
    </message>
    <message>
        <source>not a count: %1: expected a whole number 2 to 10000</source>
        <translation>no es un número: %1: se esperaba un número entero de 2 a 10000</translation>
    </message>
    <message>
        <source>N: &apos;%1&apos; is not a whole number 2 to 10000</source>
        <translation>N: &apos;%1&apos; no es un número entero de 2 a 10000</translation>
    </message>
    <message numerus="yes">
        <source>not &apos;A B N&apos;: %1: expected two colours and a count, found %n parts</source>
        <translation>
            <numerusform>no es &apos;A B N&apos;: %1: se esperaban dos colores y un número, se encontró %n parte</numerusform>
            <numerusform>no es &apos;A B N&apos;: %1: se esperaban dos colores y un número, se encontraron %n partes</numerusform>
        </translation>
    </message>
</context>
</TS>
