<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>TColourHistory</name>
    <message>
        <source>Add current colour</source>
        <translation>Ajouter la couleur actuelle</translation>
    </message>
    <message>
        <source>Add the current colour to the palette</source>
        <translation>Ajoute la couleur actuelle à la palette</translation>
    </message>
    <message>
        <source>colour %1</source>
        <extracomment>Undo step of a colour change; %1 is the new colour&apos;s hex code.</extracomment>
        <translation>couleur %1</translation>
    </message>
    <message>
        <source>Added %1 to &quot;%2&quot;</source>
        <translation>%1 ajoutée à «&#xa0;%2&#xa0;»</translation>
    </message>
</context>
<context>
    <name>TColourTransfer</name>
    <message>
        <source>Not a colour: &quot;%1&quot; (%2)</source>
        <translation>Pas une couleur&#xa0;: «&#xa0;%1&#xa0;» (%2)</translation>
    </message>
    <message>
        <source>Outside sRGB: &quot;%1&quot; is shown gamut-mapped as %2</source>
        <translation>Hors de sRGB&#xa0;: «&#xa0;%1&#xa0;» est ramenée dans le gamut et affichée comme %2</translation>
    </message>
    <message>
        <source>Outside sRGB: &quot;%1&quot; is shown gamut-mapped and opaque as %2</source>
        <translation>Hors de sRGB&#xa0;: «&#xa0;%1&#xa0;» est ramenée dans le gamut et affichée opaque comme %2</translation>
    </message>
    <message>
        <source>Alpha dropped: &quot;%1&quot; is shown opaque as %2</source>
        <translation>Alpha ignoré&#xa0;: «&#xa0;%1&#xa0;» est affichée opaque comme %2</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Copy as hex</source>
        <translation>Copier en hexadécimal</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Huebench shows one colour in eight colour models at once.
Without a display, run it under a virtual X server: xvfb-run huebench</source>
        <translation>Huebench affiche une couleur dans huit modèles de couleur à la fois.
Sans affichage, lancez-le sous un serveur X virtuel : xvfb-run huebench</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Displays the version.</source>
        <translation>Affiche la version.</translation>
    </message>
    <message>
        <source>Picks a colour from the screen without opening the window, prints its hex code and exits (status 1 when cancelled). HUEBENCH_PICKER=portal or x11 chooses the desktop portal or the magnifier.</source>
        <translation>Prélève une couleur à l&apos;écran sans ouvrir la fenêtre, affiche son code hexadécimal et quitte (code de sortie 1 en cas d&apos;annulation). HUEBENCH_PICKER=portal ou x11 choisit le portail de bureau ou la loupe.</translation>
    </message>
    <message>
        <source>The colour to start with, in any CSS form: #rgb, #rrggbb, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), color-mix(), a relative colour such as oklch(from red l c h) or a CSS colour name (default black; a colour outside sRGB is gamut-mapped, alpha is dropped).</source>
        <translation>La couleur de départ, sous toute forme CSS : #rgb, #rrggbb, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), color-mix(), une couleur relative comme oklch(from red l c h) ou un nom de couleur CSS (noir par défaut ; une couleur hors de sRGB est ramenée dans le gamut, l&apos;alpha est ignoré).</translation>
    </message>
    <message>
        <source>%1: %2 (see %1 --help)
</source>
        <translation>%1: %2 (voir %1 --help)
</translation>
    </message>
    <message>
        <source>--pick takes no colour</source>
        <translation>--pick n&apos;accepte aucune couleur</translation>
    </message>
    <message>
        <source>one colour at most</source>
        <translation>une couleur au plus</translation>
    </message>
    <message>
        <source>not a colour: %1: %2</source>
        <translation>pas une couleur : %1 : %2</translation>
    </message>
    <message>
        <source>%1: %2; to run without a screen, start it under a virtual X server: xvfb-run %1
</source>
        <translation>%1: %2 ; pour le lancer sans écran, démarrez-le sous un serveur X virtuel : xvfb-run %1
</translation>
    </message>
</context>
<context>
    <name>TContrastTab</name>
    <message>
        <source>AA normal text</source>
        <translation>AA texte normal</translation>
    </message>
    <message>
        <source>AA large text</source>
        <translation>AA grand texte</translation>
    </message>
    <message>
        <source>AAA normal text</source>
        <translation>AAA texte normal</translation>
    </message>
    <message>
        <source>AAA large text</source>
        <translation>AAA grand texte</translation>
    </message>
    <message>
        <source>Non-text (AA)</source>
        <translation>Non textuel (AA)</translation>
    </message>
    <message>
        <source>✓ pass</source>
        <translation>✓ réussi</translation>
    </message>
    <message>
        <source>✗ fail</source>
        <translation>✗ échec</translation>
    </message>
    <message>
        <source>Normal text (13 px): the quick brown fox</source>
        <translation>Texte normal (13 px)&#xa0;: portez ce vieux whisky au juge blond</translation>
    </message>
    <message>
        <source>Large text (24 px)</source>
        <translation>Grand texte (24 px)</translation>
    </message>
    <message>
        <source>Contrast sample</source>
        <translation>Exemple de contraste</translation>
    </message>
    <message>
        <source>The colour as text on the background. Paste (Ctrl+V) or drop a colour here to make it the background.</source>
        <translation>La couleur en texte sur le fond. Collez (Ctrl+V) ou déposez une couleur ici pour en faire le fond.</translation>
    </message>
    <message>
        <source>&amp;Background:</source>
        <translation>&amp;Fond&#xa0;:</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>The background: type or paste a colour and press Enter</source>
        <translation>Le fond&#xa0;: saisissez ou collez une couleur et appuyez sur Entrée</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Permuter</translation>
    </message>
    <message>
        <source>Swap colour and background</source>
        <translation>Permuter la couleur et le fond</translation>
    </message>
    <message>
        <source>The background becomes the colour and the colour the background</source>
        <translation>Le fond devient la couleur et la couleur devient le fond</translation>
    </message>
    <message>
        <source>Pick…</source>
        <extracomment>A small button beside the background&apos;s field: pick the background from the screen.</extracomment>
        <translation>Prélever…</translation>
    </message>
    <message>
        <source>Pick the background from the screen</source>
        <translation>Prélever le fond à l&apos;écran</translation>
    </message>
    <message>
        <source>Picks the background from anywhere on the screen</source>
        <translation>Prélève le fond n&apos;importe où à l&apos;écran</translation>
    </message>
    <message>
        <source>WCAG 2.2 contrast ratio:</source>
        <translation>Rapport de contraste WCAG 2.2&#xa0;:</translation>
    </message>
    <message>
        <source>WCAG contrast ratio</source>
        <translation>Rapport de contraste WCAG</translation>
    </message>
    <message>
        <source>%1 (%2:1):</source>
        <extracomment>A pass mark&apos;s name and its least ratio: &quot;AA normal text (4.5:1):&quot;.</extracomment>
        <translation>%1 (%2:1)&#xa0;:</translation>
    </message>
    <message>
        <source>APCA Lc:</source>
        <translation>APCA Lc&#xa0;:</translation>
    </message>
    <message>
        <source>APCA lightness contrast</source>
        <translation>Contraste de clarté APCA</translation>
    </message>
    <message>
        <source>&amp;Target:</source>
        <translation>Ci&amp;ble&#xa0;:</translation>
    </message>
    <message>
        <source>What &quot;Make it pass&quot; aims at: a WCAG level or an APCA lightness contrast</source>
        <translation>Ce que vise «&#xa0;Rendre conforme&#xa0;»&#xa0;: un niveau WCAG ou un contraste de clarté APCA</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Make it pass</source>
        <translation>Rendre conforme</translation>
    </message>
    <message>
        <source>Changes the colour&apos;s OKLCH lightness by the least that reaches the target, keeping hue and chroma as far as sRGB allows (Ctrl+Z takes it back)</source>
        <translation>Modifie la clarté OKLCH de la couleur du minimum nécessaire pour atteindre la cible, en conservant la teinte et la chroma autant que sRGB le permet (Ctrl+Z pour annuler)</translation>
    </message>
    <message>
        <source>✓ Reaches %1</source>
        <extracomment>The verdict&apos;s first line: whether the chosen target is reached, then the target.</extracomment>
        <translation>✓ Atteint %1</translation>
    </message>
    <message>
        <source>✗ Below %1</source>
        <translation>✗ Sous %1</translation>
    </message>
    <message>
        <source>No lightness of this colour reaches %1 on this background</source>
        <translation>Aucune clarté de cette couleur n&apos;atteint %1 sur ce fond</translation>
    </message>
    <message>
        <source>&quot;Make it pass&quot;</source>
        <translation>«&#xa0;Rendre conforme&#xa0;»</translation>
    </message>
    <message>
        <source>all values</source>
        <translation>toutes les valeurs</translation>
    </message>
    <message>
        <source>Copy background as hex</source>
        <translation>Copier le fond en hexadécimal</translation>
    </message>
    <message>
        <source>Paste as background</source>
        <translation>Coller comme fond</translation>
    </message>
    <message>
        <source>Pick background from screen</source>
        <translation>Prélever le fond à l&apos;écran</translation>
    </message>
</context>
<context>
    <name>TDisplay</name>
    <message>
        <source>cannot open the X display &apos;%1&apos;</source>
        <translation>impossible d&apos;ouvrir l&apos;affichage X « %1 »</translation>
    </message>
    <message>
        <source>cannot find the Wayland display &apos;%1&apos;</source>
        <translation>impossible de trouver l&apos;affichage Wayland « %1 »</translation>
    </message>
    <message>
        <source>no display (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>aucun affichage (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini)</translation>
    </message>
</context>
<context>
    <name>TGenerateTab</name>
    <message>
        <source>Complementary</source>
        <translation>Complémentaire</translation>
    </message>
    <message>
        <source>Analogous</source>
        <translation>Analogue</translation>
    </message>
    <message>
        <source>Triadic</source>
        <translation>Triadique</translation>
    </message>
    <message>
        <source>Split-complementary</source>
        <translation>Complémentaires adjacentes</translation>
    </message>
    <message>
        <source>Tetradic</source>
        <translation>Tétradique</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>Tints</source>
        <translation>Nuances claires</translation>
    </message>
    <message>
        <source>Shades</source>
        <translation>Nuances sombres</translation>
    </message>
    <message>
        <source>Tones</source>
        <translation>Nuances grisées</translation>
    </message>
    <message>
        <source>Design scale 50–950</source>
        <translation>Échelle de design 50–950</translation>
    </message>
    <message>
        <source>harmony</source>
        <translation>l&apos;harmonie</translation>
    </message>
    <message>
        <source>scale</source>
        <translation>l&apos;échelle</translation>
    </message>
    <message>
        <source>blend</source>
        <translation>le dégradé</translation>
    </message>
    <message>
        <source>Harmony</source>
        <translation>Harmonie</translation>
    </message>
    <message>
        <source>Colours whose OKLCH hues are turned from the colour&apos;s</source>
        <translation>Couleurs dont la teinte OKLCH est tournée par rapport à celle de la couleur</translation>
    </message>
    <message>
        <source>Harmony:</source>
        <translation>Harmonie&#xa0;:</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>How far analogous and split-complementary hues spread, in degrees</source>
        <translation>Écart des teintes analogues et complémentaires adjacentes, en degrés</translation>
    </message>
    <message>
        <source>Spread:</source>
        <translation>Écart&#xa0;:</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Tints towards white, shades towards black, tones towards grey, or a design system&apos;s scale 50 to 950 in even OKLCH lightness steps</source>
        <translation>Nuances claires vers le blanc, sombres vers le noir, grisées vers le gris, ou échelle 50 à 950 d&apos;un design system en pas de clarté OKLCH réguliers</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Échelle&#xa0;:</translation>
    </message>
    <message>
        <source>Scale steps</source>
        <translation>Pas de l&apos;échelle</translation>
    </message>
    <message>
        <source>How many colours the tints, shades or tones have</source>
        <translation>Nombre de couleurs des nuances claires, sombres ou grisées</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Pas&#xa0;:</translation>
    </message>
    <message>
        <source>Blend to colour</source>
        <translation>Dégradé vers une couleur</translation>
    </message>
    <message>
        <source>The colour the blend goes to: type, paste or drop any colour the window takes, or pick it</source>
        <translation>La couleur d&apos;arrivée du dégradé&#xa0;: saisissez, collez ou déposez toute couleur acceptée par la fenêtre, ou prélevez-la</translation>
    </message>
    <message>
        <source>Blend to:</source>
        <translation>Dégradé vers&#xa0;:</translation>
    </message>
    <message>
        <source>Pick the blend&apos;s colour from the screen</source>
        <translation>Prélever à l&apos;écran la couleur du dégradé</translation>
    </message>
    <message>
        <source>Picks the colour the blend goes to from anywhere on the screen</source>
        <translation>Prélève la couleur d&apos;arrivée du dégradé n&apos;importe où à l&apos;écran</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>Prélever…</translation>
    </message>
    <message>
        <source>Blend steps</source>
        <translation>Pas du dégradé</translation>
    </message>
    <message>
        <source>How many colours the blend has, both ends included</source>
        <translation>Nombre de couleurs du dégradé, extrémités comprises</translation>
    </message>
    <message>
        <source>Blend space</source>
        <translation>Espace du dégradé</translation>
    </message>
    <message>
        <source>The space the colours are mixed in, as CSS color-mix() takes it</source>
        <translation>L&apos;espace dans lequel les couleurs sont mélangées, comme l&apos;accepte color-mix() de CSS</translation>
    </message>
    <message>
        <source>In:</source>
        <translation>Dans&#xa0;:</translation>
    </message>
    <message>
        <source>Hue method</source>
        <translation>Méthode de teinte</translation>
    </message>
    <message>
        <source>Which way round the hue circle the blend goes (spaces with a hue only)</source>
        <translation>Sens de parcours du cercle des teintes par le dégradé (espaces avec teinte uniquement)</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Teinte&#xa0;:</translation>
    </message>
    <message>
        <source>Swatches of the %1</source>
        <translation>Échantillons pour %1</translation>
    </message>
    <message>
        <source>Click (or Enter) to take a colour, drag one out, or right-click to copy it</source>
        <translation>Cliquez (ou Entrée) pour prendre une couleur, faites-la glisser, ou cliquez-droit pour la copier</translation>
    </message>
    <message>
        <source>Add all to a new palette</source>
        <translation>Tout ajouter à une nouvelle palette</translation>
    </message>
    <message>
        <source>Add the %1&apos;s colours to a new palette</source>
        <translation>Ajouter %1 à une nouvelle palette</translation>
    </message>
    <message>
        <source>Copy as CSS variables</source>
        <translation>Copier en variables CSS</translation>
    </message>
    <message>
        <source>Copy the %1 as CSS variables</source>
        <translation>Copier %1 en variables CSS</translation>
    </message>
    <message>
        <source>Copy as design tokens</source>
        <translation>Copier en jetons de design</translation>
    </message>
    <message>
        <source>Copy the %1 as design tokens (W3C JSON)</source>
        <translation>Copier %1 en jetons de design (JSON W3C)</translation>
    </message>
    <message>
        <source>Design scale</source>
        <translation>Échelle de design</translation>
    </message>
    <message>
        <source>Blend %1 to %2</source>
        <translation>Dégradé de %1 à %2</translation>
    </message>
    <message>
        <source>Added the palette %1</source>
        <translation>Palette %1 ajoutée</translation>
    </message>
    <message>
        <source>the %1 as CSS variables</source>
        <translation>%1 en variables CSS</translation>
    </message>
    <message>
        <source>the %1 as design tokens</source>
        <translation>%1 en jetons de design</translation>
    </message>
    <message>
        <source>Copy as %1</source>
        <translation>Copier en %1</translation>
    </message>
</context>
<context>
    <name>THBForm</name>
    <message>
        <source>Library %1</source>
        <extracomment>About box: the colour library&apos;s version text follows.</extracomment>
        <translation>Bibliothèque %1</translation>
    </message>
    <message>
        <source>WWW: %1</source>
        <translation>Web&#xa0;: %1</translation>
    </message>
    <message>
        <source>e-mail: %1</source>
        <translation>Courriel&#xa0;: %1</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Sun radiation wavelength in nanometres</source>
        <translation>Longueur d&apos;onde du rayonnement solaire en nanomètres</translation>
    </message>
    <message>
        <source>Temperature of black body in kelvins</source>
        <translation>Température du corps noir en kelvins</translation>
    </message>
    <message>
        <source>Spectrum from 380 to 780 nanometres</source>
        <translation>Spectre de 380 à 780 nanomètres</translation>
    </message>
    <message>
        <source>Black body colours from 1000 to 100000 kelvins</source>
        <translation>Couleurs du corps noir de 1000 à 100000 kelvins</translation>
    </message>
    <message>
        <source>HSV colour circle</source>
        <translation>Cercle chromatique HSV</translation>
    </message>
    <message>
        <source>CIE xy chromaticity diagram</source>
        <translation>Diagramme de chromaticité CIE xy</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Opens the Qt colour-selection dialog on the current colour</source>
        <translation>Ouvre la boîte de dialogue de sélection de couleur de Qt sur la couleur actuelle</translation>
    </message>
    <message>
        <source>%1 colour %2</source>
        <extracomment>Accessible name of a colour panel: its caption (R, G, RGB, ...), then its hex code.</extracomment>
        <translation>%1, couleur %2</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <extracomment>Said by the screen reader after a copy: %1 is the copied text or what it is (&quot;all values&quot;).</extracomment>
        <translation>Copié&#xa0;: %1</translation>
    </message>
    <message>
        <source>Copy as hex</source>
        <translation>Copier en hexadécimal</translation>
    </message>
    <message>
        <source>Copy as rgb()</source>
        <translation>Copier en rgb()</translation>
    </message>
    <message>
        <source>Copy as hsl()</source>
        <translation>Copier en hsl()</translation>
    </message>
    <message>
        <source>all values</source>
        <translation>toutes les valeurs</translation>
    </message>
    <message>
        <source>WaveLength</source>
        <extracomment>A page of the model page book, as a screen reader names it.</extracomment>
        <translation>Longueur d&apos;onde</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>RGB Panels</source>
        <translation>Volets RGB</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>HSV Circle</source>
        <translation>Cercle HSV</translation>
    </message>
    <message>
        <source>xy coordinates</source>
        <translation>Coord. xy</translation>
    </message>
    <message>
        <source>Copy hex code to clipboard</source>
        <extracomment>Button of the main window; the text must fit 185 pixels at the default font (the fit test checks).</extracomment>
        <translation>Copier le code hexadécimal</translation>
    </message>
    <message>
        <source>Standard color dialog</source>
        <translation>Sélecteur de couleurs</translation>
    </message>
    <message>
        <source>Opens standard Windows color-selection dialog</source>
        <translation>Ouvre la boîte de dialogue standard de Windows pour choisir une couleur</translation>
    </message>
    <message>
        <source>Visit WWW pages</source>
        <translation>Visiter le site Web</translation>
    </message>
    <message>
        <source>Visit my free download page</source>
        <translation>Visiter ma page de téléchargements gratuits</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Button of the main window (opens the About box); fits 73 pixels.</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of the main window (closes the window); fits 73 pixels.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Slider name on the RGB page; short (about 45 pixels), abbreviate with a full stop as the English does.</extracomment>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Brigh.</source>
        <extracomment>&quot;Brightness&quot;, abbreviated to fit about 45 pixels.</extracomment>
        <translation>Lum.</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Mag.</source>
        <extracomment>&quot;Magenta&quot;, abbreviated to fit about 45 pixels.</extracomment>
        <translation>Mag.</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Satur.</source>
        <extracomment>&quot;Saturation&quot;, abbreviated to fit about 45 pixels.</extracomment>
        <translation>Satur.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Gam.</source>
        <extracomment>&quot;Gamma&quot;, abbreviated to fit about 45 pixels.</extracomment>
        <translation>Gam.</translation>
    </message>
    <message>
        <source>Sun radiation wavelength [nm]</source>
        <translation>Longueur d&apos;onde du rayonnement solaire [nm]</translation>
    </message>
    <message>
        <source>Temperature of black body [K]</source>
        <translation>Température du corps noir [K]</translation>
    </message>
    <message>
        <source> Color coord. </source>
        <extracomment>Frame title over the model choice, &quot;Colour coordinates&quot; abbreviated; keep the spaces on both sides.</extracomment>
        <translation> Coord. coul. </translation>
    </message>
    <message>
        <source>Radiation coordinates (for displays): Red Blue Green</source>
        <translation>Coordonnées d&apos;émission (pour écrans)&#xa0;: rouge, bleu, vert</translation>
    </message>
    <message>
        <source>Absorbsion coordinates (for printers): Cyan Magenta Yellow (Black)</source>
        <translation>Coordonnées d&apos;absorption (pour imprimantes)&#xa0;: cyan, magenta, jaune (noir)</translation>
    </message>
    <message>
        <source>Hue Saturation Value</source>
        <translation>Teinte, saturation, valeur</translation>
    </message>
    <message>
        <source>Color differences nonlinear coordinates (derived from tristimulus luma, blue-luma, red-luma)</source>
        <translation>Coordonnées non linéaires de différences de couleur (dérivées du tristimulus&#xa0;: luma, luma-bleu, luma-rouge)</translation>
    </message>
    <message>
        <source>Chromaticity coordinates and luminance</source>
        <translation>Coordonnées de chromaticité et luminance</translation>
    </message>
    <message>
        <source>Perceptualy uniform color system</source>
        <translation>Système de couleurs perceptuellement uniforme</translation>
    </message>
    <message>
        <source>w.length</source>
        <extracomment>&quot;wavelength&quot; abbreviated; radio button 75 pixels wide.</extracomment>
        <translation>l. d&apos;onde</translation>
    </message>
    <message>
        <source>temp.</source>
        <extracomment>&quot;temperature&quot; abbreviated; radio button 65 pixels wide.</extracomment>
        <translation>temp.</translation>
    </message>
    <message>
        <source>RGB red:</source>
        <extracomment>Name of a value on the &quot;Parameters&quot; page; the value starts 116 pixels to the right.</extracomment>
        <translation>Rouge RGB&#xa0;:</translation>
    </message>
    <message>
        <source>RGB green:</source>
        <translation>Vert RGB&#xa0;:</translation>
    </message>
    <message>
        <source>RGB blue:</source>
        <translation>Bleu RGB&#xa0;:</translation>
    </message>
    <message>
        <source>Brightness (Br):</source>
        <translation>Luminosité (Br)&#xa0;:</translation>
    </message>
    <message>
        <source>Luminance (Y):</source>
        <translation>Luminance (Y)&#xa0;:</translation>
    </message>
    <message>
        <source>Lightness (L*):</source>
        <translation>Clarté (L*)&#xa0;:</translation>
    </message>
    <message>
        <source>Luma (Y&apos;):</source>
        <translation>Luma (Y&apos;)&#xa0;:</translation>
    </message>
    <message>
        <source>HTML hex:</source>
        <translation>Hexa HTML&#xa0;:</translation>
    </message>
    <message>
        <source>24-bit Integer:</source>
        <translation>Entier 24 bits&#xa0;:</translation>
    </message>
    <message>
        <source>RGB/CMY Panels</source>
        <translation>Volets RGB/CMY</translation>
    </message>
    <message>
        <source>Huebench 2 / Color coordinates</source>
        <translation>Huebench 2 / Coordonnées de couleur</translation>
    </message>
</context>
<context>
    <name>TMarsCaption</name>
    <message>
        <source>Close</source>
        <extracomment>Accessible name of a caption button.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximiser</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Window menu</source>
        <extracomment>Accessible name of the caption&apos;s icon button, which opens the window menu.</extracomment>
        <translation>Menu de la fenêtre</translation>
    </message>
</context>
<context>
    <name>TMorePanel</name>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>&amp;Spaces</source>
        <translation>&amp;Espaces</translation>
    </message>
    <message>
        <source>The colour in today&apos;s CSS forms</source>
        <translation>La couleur dans les formes CSS actuelles</translation>
    </message>
    <message>
        <source>Co&amp;ntrast</source>
        <translation>&amp;Contraste</translation>
    </message>
    <message>
        <source>The colour as text on a background: WCAG and APCA contrast</source>
        <translation>La couleur en texte sur un fond&#xa0;: contraste WCAG et APCA</translation>
    </message>
    <message>
        <source>&amp;Vision</source>
        <translation>&amp;Vision</translation>
    </message>
    <message>
        <source>The colour as seen with colour-vision deficiencies</source>
        <translation>La couleur telle que la voient les personnes atteintes de déficiences de la vision des couleurs</translation>
    </message>
    <message>
        <source>&amp;Palette</source>
        <translation>&amp;Palette</translation>
    </message>
    <message>
        <source>The colours you settled on, and your palettes</source>
        <translation>Les couleurs que vous avez retenues, et vos palettes</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;Générer</translation>
    </message>
    <message>
        <source>Harmonies, scales and blends made from the colour</source>
        <translation>Harmonies, échelles et dégradés créés à partir de la couleur</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>Prélever…</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Prélever à l&apos;écran</translation>
    </message>
</context>
<context>
    <name>TMoreSwitch</name>
    <message>
        <source>More ▾</source>
        <extracomment>Button that opens the panel under the window; the arrow shows it opens.</extracomment>
        <translation>Plus ▾</translation>
    </message>
    <message>
        <source>Less ▴</source>
        <translation>Moins ▴</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Colour forms, contrast, colour vision and palettes (%1)</source>
        <translation>Formes de couleur, contraste, vision des couleurs et palettes (%1)</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written</source>
        <translation>Impossible d&apos;écrire le fichier de configuration %1</translation>
    </message>
</context>
<context>
    <name>TPaletteCheckView</name>
    <message>
        <source>Check of &quot;%1&quot;</source>
        <translation>Vérification de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&amp;Target:</source>
        <translation>Ci&amp;ble&#xa0;:</translation>
    </message>
    <message>
        <source>What every pair is held against: a WCAG level or an APCA lightness contrast</source>
        <translation>Ce à quoi chaque paire est comparée&#xa0;: un niveau WCAG ou un contraste de clarté APCA</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>&amp;Contrast of each colour (row) as text on each (column) as background:</source>
        <translation>&amp;Contraste de chaque couleur (ligne) en texte sur chaque couleur (colonne) en fond&#xa0;:</translation>
    </message>
    <message>
        <source>Contrast grid</source>
        <translation>Grille de contraste</translation>
    </message>
    <message>
        <source>Pairs that become hard to tell apart (ΔEOK of the simulated pair below %1):</source>
        <translation>Paires qui deviennent difficiles à distinguer (ΔEOK de la paire simulée inférieur à %1)&#xa0;:</translation>
    </message>
    <message>
        <source>Colour-vision conflicts</source>
        <translation>Conflits de vision des couleurs</translation>
    </message>
    <message>
        <source>%1: %2 and %3 (ΔEOK %4; %5 with normal vision)</source>
        <extracomment>A colour-vision conflict: the deficiency, the two colours, ΔEOK as simulated and as seen.</extracomment>
        <translation>%1&#xa0;: %2 et %3 (ΔEOK %4&#xa0;; %5 en vision normale)</translation>
    </message>
    <message>
        <source>None: every pair stays apart for all four deficiencies</source>
        <translation>Aucun&#xa0;: toutes les paires restent distinctes pour les quatre déficiences</translation>
    </message>
    <message>
        <source>the same colour</source>
        <translation>la même couleur</translation>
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
        <translation>%1 sur %2&#xa0;: %3, Lc %4, %5 %6</translation>
    </message>
    <message>
        <source>reaches</source>
        <translation>atteint</translation>
    </message>
    <message>
        <source>below</source>
        <translation>sous</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n ordered pairs reach the target</source>
        <extracomment>The check&apos;s summary: %1 pairs of %n reach the target; the conflicts follow.</extracomment>
        <translation>
            <numerusform>%1 sur %n paire ordonnée atteint la cible</numerusform>
            <numerusform>%1 sur %n paires ordonnées atteignent la cible</numerusform>
        </translation>
    </message>
    <message>
        <source>1 colour-vision conflict</source>
        <translation>1 conflit de vision des couleurs</translation>
    </message>
    <message numerus="yes">
        <source>%n colour-vision conflicts</source>
        <translation>
            <numerusform>%n conflit de vision des couleurs</numerusform>
            <numerusform>%n conflits de vision des couleurs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPaletteFiles</name>
    <message>
        <source>GIMP palette</source>
        <extracomment>A kind of palette file in the file dialog&apos;s list of filters.</extracomment>
        <translation>Palette GIMP</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>Propriétés personnalisées CSS</translation>
    </message>
    <message>
        <source>Huebench JSON</source>
        <translation>JSON Huebench</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Texte brut</translation>
    </message>
    <message>
        <source>Palette files (%1)</source>
        <translation>Fichiers de palette (%1)</translation>
    </message>
    <message>
        <source>%1: not a palette file (.gpl, .ase, .css, .json or .txt)</source>
        <translation>%1&#xa0;: pas un fichier de palette (.gpl, .ase, .css, .json ou .txt)</translation>
    </message>
    <message>
        <source>%1: not a palette file name</source>
        <translation>%1&#xa0;: pas un nom de fichier de palette</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TPaletteTab</name>
    <message>
        <source>Check…</source>
        <translation>Vérifier…</translation>
    </message>
    <message>
        <source>Check palette</source>
        <translation>Vérifier la palette</translation>
    </message>
    <message>
        <source>Contrast of every pair of the palette&apos;s colours, and the pairs colour-vision deficiencies make hard to tell apart</source>
        <translation>Contraste de chaque paire de couleurs de la palette, et paires que les déficiences de la vision des couleurs rendent difficiles à distinguer</translation>
    </message>
</context>
<context>
    <name>TPortalRequest</name>
    <message>
        <source>no desktop portal on the session bus</source>
        <translation>aucun portail de bureau sur le bus de session</translation>
    </message>
    <message>
        <source>the desktop portal did not answer within %1 s</source>
        <translation>le portail de bureau n&apos;a pas répondu en %1 s</translation>
    </message>
    <message>
        <source>the session bus went away</source>
        <translation>le bus de session a disparu</translation>
    </message>
    <message>
        <source>the desktop portal refused (%1)</source>
        <translation>le portail de bureau a refusé (%1)</translation>
    </message>
    <message>
        <source>no session bus to reach the desktop portal</source>
        <translation>aucun bus de session pour joindre le portail de bureau</translation>
    </message>
    <message>
        <source>the desktop portal left the session bus before it answered</source>
        <translation>le portail de bureau a quitté le bus de session avant de répondre</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s answer holds no colour</source>
        <translation>la réponse du portail de bureau ne contient aucune couleur</translation>
    </message>
    <message>
        <source>the desktop portal ended the pick without a colour</source>
        <translation>le portail de bureau a terminé le prélèvement sans couleur</translation>
    </message>
</context>
<context>
    <name>TScreenGrab</name>
    <message>
        <source>reading the screen needs an X11 session</source>
        <translation>la lecture de l&apos;écran nécessite une session X11</translation>
    </message>
    <message>
        <source>this screen&apos;s pixel format cannot be read</source>
        <translation>le format de pixel de cet écran ne peut pas être lu</translation>
    </message>
    <message>
        <source>the X server refused to give the screen&apos;s pixels</source>
        <translation>le serveur X a refusé de fournir les pixels de l&apos;écran</translation>
    </message>
</context>
<context>
    <name>TScreenPick</name>
    <message>
        <source>huebench: picking cancelled
</source>
        <translation>huebench: prélèvement annulé
</translation>
    </message>
    <message>
        <source>huebench: cannot pick from the screen: %1
</source>
        <translation>huebench: impossible de prélever à l&apos;écran : %1
</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Prélever à l&apos;écran</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>Prélever une couleur à l&apos;écran</translation>
    </message>
    <message>
        <source>Picking cancelled; the colour is unchanged</source>
        <translation>Prélèvement annulé&#xa0;; la couleur n&apos;a pas changé</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: %1</source>
        <translation>Impossible de prélever à l&apos;écran&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TScreenPicker</name>
    <message>
        <source>Huebench magnifier</source>
        <translation>Loupe de Huebench</translation>
    </message>
    <message>
        <source>Magnifier</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>another program holds the pointer or the keyboard</source>
        <translation>un autre programme s&apos;est réservé le pointeur ou le clavier</translation>
    </message>
    <message>
        <source>reading the screen needs an X11 session</source>
        <translation>la lecture de l&apos;écran nécessite une session X11</translation>
    </message>
    <message>
        <source>the pointer&apos;s place cannot be read</source>
        <translation>la position du pointeur ne peut pas être lue</translation>
    </message>
    <message>
        <source>the pointer cannot be moved</source>
        <translation>le pointeur ne peut pas être déplacé</translation>
    </message>
</context>
<context>
    <name>TSpacesTab</name>
    <message>
        <source>CSS colour forms of the colour&apos;s bytes read as sRGB, as CSS reads them. Type or paste a colour into a row and press Enter to take it.</source>
        <translation>Formes CSS de la couleur, ses octets étant lus comme du sRGB, comme le fait CSS. Saisissez ou collez une couleur dans une ligne et appuyez sur Entrée pour l&apos;adopter.</translation>
    </message>
    <message>
        <source>%1 as CSS writes it: the colour&apos;s bytes read as sRGB. Type or paste a colour here and press Enter to take it.</source>
        <translation>%1 tel que l&apos;écrit CSS&#xa0;: les octets de la couleur lus comme du sRGB. Saisissez ou collez une couleur ici et appuyez sur Entrée pour l&apos;adopter.</translation>
    </message>
    <message>
        <source>
Its L is CIELAB lightness of sRGB (D50, as CSS has it); the &quot;Parameters&quot; page&apos;s Lightness (L*) is the window&apos;s own model (its linear RGB) and differs.</source>
        <translation>
Son L est la clarté CIELAB du sRGB (D50, comme dans CSS)&#xa0;; la Clarté (L*) de la page «&#xa0;Paramètres&#xa0;» relève du modèle propre à la fenêtre (son RGB linéaire) et en diffère.</translation>
    </message>
    <message>
        <source>
Its L is OKLab lightness (0 to 1), not the &quot;Parameters&quot; page&apos;s L*.</source>
        <translation>
Son L est la clarté OKLab (0 à 1), pas le L* de la page «&#xa0;Paramètres&#xa0;».</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button beside a colour text: copies it.</extracomment>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copier %1</translation>
    </message>
    <message>
        <source>Copy the %1 text</source>
        <translation>Copier le texte %1</translation>
    </message>
</context>
<context>
    <name>TSwatch</name>
    <message>
        <source>%1: </source>
        <translation>%1&#xa0;: </translation>
    </message>
    <message>
        <source>text %1 on %2</source>
        <extracomment>Accessible name of a contrast sample: text colour on background colour.</extracomment>
        <translation>texte %1 sur %2</translation>
    </message>
</context>
<context>
    <name>TSwatchList</name>
    <message>
        <source>Colour name</source>
        <translation>Nom de couleur</translation>
    </message>
</context>
<context>
    <name>TUndoList</name>
    <message>
        <source>add %1</source>
        <extracomment>Undo step, shown after &quot;Undo &quot;/&quot;Redo &quot;; %1 is a colour.</extracomment>
        <translation>ajout de %1</translation>
    </message>
    <message>
        <source>remove %1</source>
        <translation>retrait de %1</translation>
    </message>
    <message>
        <source>move %1</source>
        <translation>déplacement de %1</translation>
    </message>
    <message>
        <source>rename %1</source>
        <translation>renommage de %1</translation>
    </message>
    <message>
        <source>new palette &quot;%1&quot;</source>
        <translation>nouvelle palette «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>rename palette &quot;%1&quot;</source>
        <translation>renommage de la palette «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>delete palette &quot;%1&quot;</source>
        <translation>suppression de la palette «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Undo with the step it undoes, e.g. &quot;Undo colour #FF0000&quot;.</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TValueMenu</name>
    <message>
        <source>Copy</source>
        <extracomment>Context menu item of a value: copies the value.</extracomment>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy all values</source>
        <translation>Copier toutes les valeurs</translation>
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
        <translation>Achromatopsie</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>Exemple de texte</translation>
    </message>
    <message>
        <source>Nearest names — </source>
        <translation>Noms les plus proches — </translation>
    </message>
    <message>
        <source>&amp;Severity:</source>
        <translation>&amp;Intensité&#xa0;:</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>How strong the deficiency is: 0 % normal vision, 100 % the dichromat (Machado et al. 2009)</source>
        <translation>Intensité de la déficience&#xa0;: 0&#xa0;% vision normale, 100&#xa0;% dichromatie (Machado et al. 2009)</translation>
    </message>
    <message>
        <source>Normal vision</source>
        <translation>Vision normale</translation>
    </message>
    <message>
        <source>%1: text on the background</source>
        <translation>%1&#xa0;: texte sur le fond</translation>
    </message>
    <message>
        <source>Nearest colour names</source>
        <translation>Noms de couleur les plus proches</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>The severity slider&apos;s value, in per cent.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Text on the background as seen: ΔEOK %1, contrast %2. Hard to tell apart below ΔEOK %3; readable from 4.5:1, large text only from 3:1.</source>
        <extracomment>The figures behind a verdict of the Vision tab, and the thresholds they are held against.</extracomment>
        <translation>Texte sur le fond tel qu&apos;il est perçu&#xa0;: ΔEOK %1, contraste %2. Difficile à distinguer sous ΔEOK %3&#xa0;; lisible à partir de 4.5:1, grand texte seulement à partir de 3:1.</translation>
    </message>
</context>
<context>
    <name>TWindowMenu</name>
    <message>
        <source>&amp;Restore</source>
        <extracomment>Window menu item; &amp; marks the mnemonic letter, unique within the menu.</extracomment>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Déplacer</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>Redimen&amp;sionner</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Réd&amp;uire</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>Ma&amp;ximiser</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Window menu item; the key that closes follows it after a tab.</extracomment>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>WCAG AA, normal text (4.5:1)</source>
        <translation>WCAG AA, texte normal (4.5:1)</translation>
    </message>
    <message>
        <source>WCAG AA, large text (3:1)</source>
        <translation>WCAG AA, grand texte (3:1)</translation>
    </message>
    <message>
        <source>WCAG AAA, normal text (7:1)</source>
        <translation>WCAG AAA, texte normal (7:1)</translation>
    </message>
    <message>
        <source>WCAG AAA, large text (4.5:1)</source>
        <translation>WCAG AAA, grand texte (4.5:1)</translation>
    </message>
    <message>
        <source>APCA Lc 45 (large headings)</source>
        <translation>APCA Lc 45 (grands titres)</translation>
    </message>
    <message>
        <source>APCA Lc 60 (content text)</source>
        <translation>APCA Lc 60 (texte de contenu)</translation>
    </message>
    <message>
        <source>APCA Lc 75 (body text)</source>
        <translation>APCA Lc 75 (texte courant)</translation>
    </message>
    <message>
        <source>APCA Lc 90 (body text, preferred)</source>
        <translation>APCA Lc 90 (texte courant, recommandé)</translation>
    </message>
    <message>
        <source>Readable as body text (AAA)</source>
        <translation>Lisible en texte courant (AAA)</translation>
    </message>
    <message>
        <source>Readable as body text (AA)</source>
        <translation>Lisible en texte courant (AA)</translation>
    </message>
    <message>
        <source>Too weak for body text; fine for large headings</source>
        <translation>Trop faible pour du texte courant&#xa0;; convient aux grands titres</translation>
    </message>
    <message>
        <source>Too weak for any text</source>
        <translation>Trop faible pour tout texte</translation>
    </message>
    <message>
        <source>APCA: fine for body text, even at length</source>
        <translation>APCA&#xa0;: convient au texte courant, même long</translation>
    </message>
    <message>
        <source>APCA: fine for body text</source>
        <translation>APCA&#xa0;: convient au texte courant</translation>
    </message>
    <message>
        <source>APCA: too weak for body text; fine for other content text</source>
        <translation>APCA&#xa0;: trop faible pour du texte courant&#xa0;; convient aux autres textes de contenu</translation>
    </message>
    <message>
        <source>APCA: too weak for body text; fine for large headings</source>
        <translation>APCA&#xa0;: trop faible pour du texte courant&#xa0;; convient aux grands titres</translation>
    </message>
    <message>
        <source>APCA: too weak to read; only for short spot text</source>
        <translation>APCA&#xa0;: trop faible pour la lecture&#xa0;; seulement pour de courts textes ponctuels</translation>
    </message>
    <message>
        <source>APCA: too weak for any text</source>
        <translation>APCA&#xa0;: trop faible pour tout texte</translation>
    </message>
    <message>
        <source>Readable</source>
        <translation>Lisible</translation>
    </message>
    <message>
        <source>Large text only</source>
        <translation>Grand texte seulement</translation>
    </message>
    <message>
        <source>Told apart, too weak for text</source>
        <translation>Distinguable, trop faible pour du texte</translation>
    </message>
    <message>
        <source>Hard to tell apart</source>
        <translation>Difficile à distinguer</translation>
    </message>
    <message>
        <source>Contrast target</source>
        <translation>Cible de contraste</translation>
    </message>
    <message>
        <source>%1. %2.</source>
        <extracomment>The contrast tab&apos;s verdict: %1 says what WCAG allows, %2 what APCA allows.</extracomment>
        <translation>%1. %2.</translation>
    </message>
    <message>
        <source>WCAG, the Web Content Accessibility Guidelines, measure contrast as a ratio of the two colours&apos; luminances, from 1:1 (none) to 21:1 (black on white).</source>
        <translation>Les WCAG (Web Content Accessibility Guidelines, règles pour l&apos;accessibilité des contenus Web) mesurent le contraste comme le rapport des luminances des deux couleurs, de 1:1 (aucun) à 21:1 (noir sur blanc).</translation>
    </message>
    <message>
        <source>AA is the level most rules and laws ask for; AAA is the stricter level, for text read at length; large text is 24 px, or 18.66 px bold, and larger.</source>
        <translation>AA est le niveau exigé par la plupart des règles et des lois&#xa0;; AAA est le niveau le plus strict, pour les textes longs&#xa0;; un grand texte mesure 24 px, ou 18.66 px en gras, et plus.</translation>
    </message>
    <message>
        <source>APCA, the Accessible Perceptual Contrast Algorithm, gives the lightness contrast Lc as perceived, about 0 to 106, negative for light text on dark: Lc 75 suits body text, 60 other text, 45 large headings.</source>
        <translation>APCA (Accessible Perceptual Contrast Algorithm) donne le contraste de clarté Lc tel qu&apos;il est perçu, d&apos;environ 0 à 106, négatif pour un texte clair sur fond sombre&#xa0;: Lc 75 convient au texte courant, 60 aux autres textes, 45 aux grands titres.</translation>
    </message>
</context>
<context>
    <name>tonegrid</name>
    <message>
        <source>the WCAG 2.2 contrast ratio and pass marks, and APCA Lc; with a requirement,
      exit status 1 when a pair fails it</source>
        <extracomment>A command&apos;s summary in tonegrid --help; continued lines start with six spaces.</extracomment>
        <translation>le rapport de contraste WCAG 2.2, les seuils atteints et l&apos;APCA Lc ;
      avec une exigence, code de sortie 1 si une paire ne la satisfait pas</translation>
    </message>
    <message>
        <source>the mix of two colours, as CSS&apos;s color-mix(in SPACE, A, B P%)</source>
        <translation>le mélange de deux couleurs, comme color-mix(in SPACE, A, B P%) de CSS</translation>
    </message>
    <message>
        <source>a gradient of N colours from A to B, ends included, one a line</source>
        <translation>un dégradé de N couleurs de A à B, extrémités comprises, une par ligne</translation>
    </message>
    <message>
        <source>the colours lighter, darker, more or less saturated or turned, gamut-mapped</source>
        <translation>les couleurs éclaircies, assombries, plus ou moins saturées ou tournées, ramenées dans le gamut</translation>
    </message>
    <message>
        <source>black or white, whichever contrasts more with the background, and its ratio</source>
        <translation>le noir ou le blanc, celui qui contraste le plus avec le fond, et son rapport</translation>
    </message>
    <message>
        <source>the colours as seen with a colour-vision deficiency</source>
        <translation>les couleurs telles que les voit une déficience de la vision des couleurs</translation>
    </message>
    <message>
        <source>the nearest CSS name and the nearest name of a larger list</source>
        <translation>le nom CSS le plus proche et le nom le plus proche d&apos;une liste plus grande</translation>
    </message>
    <message>
        <source>the difference of two colours as given (before any gamut mapping): CIEDE2000
      (the default), CIE76 or the OKLab distance</source>
        <translation>la différence de deux couleurs telles que données (avant toute mise au gamut) :
      CIEDE2000 (par défaut), CIE76 ou la distance OKLab</translation>
    </message>
    <message>
        <source>palette files converted between gpl, ase, css, json and txt, listed, or checked for contrast and colour-vision conflicts</source>
        <translation>fichiers de palette convertis entre gpl, ase, css, json et txt, listés, ou vérifiés pour le contraste et les conflits de vision des couleurs</translation>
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
        <translation>Usage : tonegrid [options] [COLOUR...]
        tonegrid COMMAND [options] ... (voir les commandes ci-dessous)
Affiche ce que Huebench montre pour chaque couleur. Une couleur est une
couleur CSS : #rgb, #rrggbb (rrggbb sans « # »), rgb(), hsl(), hwb(),
lab(), lch(), oklab(), oklch(), color(SPACE ...) ou un nom de couleur ;
une couleur hors de sRGB est affichée ramenée dans ce gamut. Sans couleur
ni option spectrale, les couleurs sont lues sur l&apos;entrée standard, une
par ligne.

Options :
  --json            un objet JSON par ligne au lieu d&apos;un bloc lisible
  --to FORM         un texte CSS par ligne sous la forme FORM : hex, rgb,
                    hsl, hwb, lab, lch, oklab, oklch, ou un espace color() :
                    srgb, srgb-linear, display-p3, a98-rgb, prophoto-rgb,
                    rec2020, xyz, xyz-d65, xyz-d50
  --wavelength NM   la couleur de la lumière de NM nanomètres (380 à 780)
  --kelvin K        la couleur d&apos;un corps noir à K kelvins (1000 à 11000)
  --gamma G         gamma des couleurs spectrales (supérieur à 0, au plus
                    10 ; 1 par défaut)
  -h, --help        ce texte
  --version         version du programme et de la bibliothèque

Code de sortie : 0 toutes les couleurs lues, 1 certaines n&apos;étaient pas des
couleurs, 2 erreur d&apos;utilisation.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l&apos;option « %1 » nécessite une valeur</translation>
    </message>
    <message>
        <source>tonegrid: %1 (see tonegrid %2 --help)
</source>
        <translation>tonegrid: %1 (voir tonegrid %2 --help)
</translation>
    </message>
    <message>
        <source>not a colour: %1: %2</source>
        <translation>pas une couleur : %1 : %2</translation>
    </message>
    <message>
        <source>
Commands (chosen by the first argument):
</source>
        <translation>
Commandes (choisies par le premier argument) :
</translation>
    </message>
    <message>
        <source>tonegrid: not a colour: %1: %2
</source>
        <extracomment>%1 is the text read, or &quot;(empty)&quot; for an empty line; %2 says why it is no colour.</extracomment>
        <translation>tonegrid: pas une couleur : %1 : %2
</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>tonegrid: %1 (see tonegrid --help)
</source>
        <translation>tonegrid: %1 (voir tonegrid --help)
</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>above %1 and at most %2</source>
        <translation>supérieur à %1 et au plus %2</translation>
    </message>
    <message>
        <source>option &apos;--to&apos;: &apos;%1&apos; is not a form (%2)</source>
        <translation>option « --to » : « %1 » n&apos;est pas une forme (%2)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos;: &apos;%2&apos; is not a number %3</source>
        <extracomment>%3 is a range: &quot;380 to 780&quot; or &quot;above 0 and at most 10&quot;.</extracomment>
        <translation>option « %1 » : « %2 » n&apos;est pas un nombre (%3)</translation>
    </message>
    <message>
        <source>options &apos;--to&apos; and &apos;--json&apos; do not go together</source>
        <translation>les options « --to » et « --json » sont incompatibles</translation>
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
        <translation>Usage : tonegrid adjust [--lighten D] [--darken D] [--saturate D] [--desaturate D]
                        [--rotate DEG] [--in oklch|hsl] [--to FORM] [--json] [COLOUR...]
Affiche chaque couleur ajustée : la clarté augmentée ou diminuée de D points
de pourcentage, la chroma (la saturation en HSL) de D pour cent de son
échelle CSS, la teinte tournée de DEG degrés. En OKLCh (par défaut), 100 %
de clarté correspond à L 1 et 100 % de chroma à C 0.4 ; en HSL, ce sont l
et s tels que les écrit hsl(). Un résultat hors de sRGB est ramené dans le
gamut pour son code hexadécimal. Sans couleur, les couleurs sont lues sur
l&apos;entrée standard, une par ligne.

Options :
  --lighten D, --darken D        clarté augmentée/diminuée de D (p. ex. 10 ou 10%)
  --saturate D, --desaturate D   chroma ou saturation augmentée/diminuée de D
  --rotate DEG                   la teinte tournée de DEG degrés
  --in oklch|hsl                 l&apos;espace où ajuster (oklch par défaut)
  --to FORM                      la forme du résultat (hex par défaut)
  --json                         un objet JSON par ligne, coordonnées non arrondies
  -h, --help                     ce texte

Code de sortie : 0 toutes les couleurs lues, 1 certaines n&apos;étaient pas des
couleurs, 2 erreur d&apos;utilisation.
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
        <translation>Usage : tonegrid contrast [--json] [--min RATIO | --level AA|AAA [--large] | --apca LC]
                          FOREGROUND BACKGROUND
Affiche le rapport de contraste WCAG 2.2 des deux couleurs, s&apos;il atteint
chaque seuil (AA et AAA pour le texte normal et le grand texte, 3:1 hors
texte), et le contraste de clarté Lc d&apos;APCA-W3 0.1.9 du premier plan en
texte sur le fond (positif pour du sombre sur du clair, négatif pour du
clair sur du sombre). Le rapport est comparé non arrondi et affiché
tronqué à deux décimales, si bien que 4.478 s&apos;affiche 4.47:1 et échoue à
4.5:1. Sans couleur, chaque ligne de l&apos;entrée standard est une paire :
deux couleurs séparées par des espaces ou une virgule.

Options :
  --min RATIO       exige un rapport d&apos;au moins RATIO (p. ex. 4.5)
  --level AA|AAA    exige le seuil WCAG AA (4.5:1) ou AAA (7:1) pour le texte ;
  --large           avec --level : pour le grand texte (3:1 et 4.5:1)
  --apca LC         exige un APCA Lc d&apos;au moins LC en valeur absolue (p. ex. 60)
  --json            un objet JSON par ligne, nombres non arrondis
  -h, --help        ce texte

Code de sortie : 0 toutes les paires lues (et, avec une exigence, toutes la
satisfont), 1 certaines n&apos;étaient pas des couleurs ou ne satisfont pas
l&apos;exigence, 2 erreur d&apos;utilisation.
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
        <translation>Usage : tonegrid delta-e [--method 2000|76|ok] [--json] [COLOUR COLOUR]
Affiche la différence des deux couleurs telles que données, avant toute
mise au gamut : CIEDE2000 (par défaut) ou CIE76 dans CIELAB sous D50, ou la
distance euclidienne dans OKLab (ok). Sans couleurs, chaque ligne de
l&apos;entrée standard est une paire : deux couleurs séparées par des espaces
ou une virgule.

Options :
  --method M        2000, 76 ou ok
  --json            un objet JSON : a, b, method, delta_e
  -h, --help        ce texte

Code de sortie : 0 toutes les paires lues, 1 certaines n&apos;étaient pas des
couleurs, 2 erreur d&apos;utilisation.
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
        <translation>Usage : tonegrid mix [--in SPACE] [--hue METHOD] [--amount P] [--to FORM] [--json] [A B]
Affiche le mélange des couleurs A et B tel que le fait color-mix() de CSS :
« tonegrid mix A B --in SPACE --amount P » équivaut à
color-mix(in SPACE, A, B P%). Une couleur hors de sRGB est écrite dans ses
propres coordonnées par --to, et ramenée dans le gamut pour son code
hexadécimal. Sans couleur, chaque ligne de l&apos;entrée standard est une
paire : deux couleurs séparées par des espaces ou une virgule.

Options :
  --in SPACE        srgb, srgb-linear, display-p3, a98-rgb, prophoto-rgb,
                    rec2020, lab, oklab (par défaut), xyz, xyz-d50,
                    xyz-d65, hsl, hwb, lch ou oklch
  --hue METHOD      shorter (par défaut), longer, increasing ou
                    decreasing : le sens de parcours du cercle des teintes
                    (hsl, hwb, lch et oklch uniquement)
  --amount P        la part de B, de 0 à 100 (pour cent ; 50 par défaut)
  --to FORM         la forme du résultat : hex (par défaut), rgb, hsl,
                    hwb, lab, lch, oklab, oklch ou un espace color()
  --json            un objet JSON par ligne, coordonnées non arrondies
  -h, --help        ce texte

Code de sortie : 0 toutes les paires lues, 1 certaines n&apos;étaient pas des
couleurs, 2 erreur d&apos;utilisation.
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
        <translation>Usage : tonegrid name [--json] [COLOUR...]
Affiche la couleur nommée la plus proche de chaque couleur : parmi les 148
noms CSS, et parmi la sélection d&apos;environ 5000 noms du paquet
color-name-list (licence MIT). La plus proche est celle de plus petit ΔEOK
(distance dans OKLab) ; le nom de la couleur elle-même est marqué exact.
Sans couleur, les couleurs sont lues sur l&apos;entrée standard, une par ligne.

Options :
  --json            un objet JSON par ligne, ΔEOK non arrondi
  -h, --help        ce texte

Code de sortie : 0 toutes les couleurs lues, 1 certaines n&apos;étaient pas des
couleurs, 2 erreur d&apos;utilisation.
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
        <translation>Usage : tonegrid palette convert [--from FORMAT] [--to FORMAT] IN OUT
        tonegrid palette show [--from FORMAT] [--json] FILE
        tonegrid palette check [--from FORMAT] [--target TARGET]
                               [--fail-on conflicts|contrast] [--json] FILE
convert lit les palettes de IN et les écrit dans OUT ; show liste les
palettes de FILE et leurs couleurs ; check donne, pour chaque palette, le
contraste de chaque couleur en texte sur chacune des autres (rapport WCAG
avec le seuil de la cible, APCA Lc) et les paires qu&apos;une vision protan,
deutan, tritan ou achromatique distingue à peine (deltaEOK inférieur à
0.05 en simulation, au moins 0.05 en vision normale). FORMAT est gpl
(palette GIMP), ase (Adobe Swatch Exchange), css (propriétés
personnalisées CSS), json (fichier de palette de Huebench) ou txt (une
couleur par ligne) ; sans --from ni --to, il est déduit de l&apos;extension du
fichier. « - » lit l&apos;entrée standard ou écrit sur la sortie standard, et
nécessite alors --from ou --to. OUT est remplacé en une seule étape : il
n&apos;est jamais laissé à moitié écrit.

Options :
  --from FORMAT     le format de IN ou de FILE
  --to FORMAT       le format de OUT
  --json            show : les palettes en fichier de palette JSON de
                    Huebench ; check : un objet JSON par palette, valeurs
                    non arrondies
  --target TARGET   check : aa (4.5:1, par défaut), aa-large (3:1), aaa
                    (7:1), aaa-large (4.5:1), ou un |Lc| APCA de lc45,
                    lc60, lc75 ou lc90
  --fail-on WHAT    check : code de sortie 1 quand une paire est difficile
                    à distinguer (conflicts) ou quand une paire de couleurs
                    n&apos;atteint la cible dans aucun sens (contrast)
  -h, --help        ce texte

Code de sortie : 0 terminé, 1 un fichier n&apos;a pas pu être lu ou écrit (ou
check a trouvé ce que nomme --fail-on), 2 erreur d&apos;utilisation.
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
        <translation>Usage : tonegrid simulate [--json] --deficiency KIND [--severity S] [COLOUR...]
Affiche chaque couleur telle qu&apos;elle apparaît avec une déficience de la
vision des couleurs, simulée en sRGB linéaire avec les matrices de Machado,
Oliveira et Fernandes (2009) ; achroma ne garde que la luminance. Sans
couleur, les couleurs sont lues sur l&apos;entrée standard, une par ligne.

Options :
  --deficiency KIND protan (rouge), deutan (vert), tritan (bleu) ou
                    achroma (pas de vision des couleurs) ; obligatoire
  --severity S      0 (vision normale) à 1 (dichromatie ; 1 par défaut),
                    interpolée entre les dixièmes publiés
  --json            un objet JSON par ligne, la couleur simulée en #RRGGBB
  -h, --help        ce texte

Code de sortie : 0 toutes les couleurs lues, 1 certaines n&apos;étaient pas des
couleurs, 2 erreur d&apos;utilisation.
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
        <translation>Usage : tonegrid steps [--in SPACE] [--hue METHOD] [--to FORM] [--json] [A B N]
Affiche un dégradé de N couleurs (2 à 10000) de A à B, extrémités comprises,
une par ligne : le pas i est color-mix(in SPACE, A, B P%) avec
P = 100 i / (N - 1). Sans opérandes, chaque ligne de l&apos;entrée standard est
« A B N ».

Options :
  --in SPACE        l&apos;espace de mélange, comme l&apos;accepte tonegrid mix (oklab
                    par défaut)
  --hue METHOD      shorter (par défaut), longer, increasing ou decreasing
  --to FORM         la forme de chaque couleur (hex par défaut)
  --json            un objet JSON par couleur, coordonnées non arrondies
  -h, --help        ce texte

Code de sortie : 0 tout a été lu, 1 certaines n&apos;étaient pas des couleurs,
2 erreur d&apos;utilisation.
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
        <translation>Usage : tonegrid textcolor [--to FORM] [--json] [BACKGROUND...]
Affiche, pour chaque fond, celle des deux couleurs de texte, noir ou blanc,
qui a le plus grand rapport de contraste WCAG 2.2 sur ce fond (noir en cas
d&apos;égalité), et ce rapport : « #000000 8.59:1 ». Sans couleur, les couleurs
sont lues sur l&apos;entrée standard, une par ligne.

Options :
  --to FORM         la forme de la couleur du texte (hex par défaut)
  --json            un objet JSON par ligne, le rapport non arrondi
  -h, --help        ce texte

Code de sortie : 0 toutes les couleurs lues, 1 certaines n&apos;étaient pas des
couleurs, 2 erreur d&apos;utilisation.
</translation>
    </message>
    <message>
        <source>option &apos;%1&apos;: &apos;%2&apos; is not a number</source>
        <translation>option « %1 » : « %2 » n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>option &apos;--in&apos;: &apos;%1&apos; is not oklch or hsl</source>
        <translation>option « --in » : « %1 » n&apos;est ni oklch ni hsl</translation>
    </message>
    <message>
        <source>option &apos;--min&apos;: &apos;%1&apos; is not a ratio 1 to 21</source>
        <translation>option « --min » : « %1 » n&apos;est pas un rapport de 1 à 21</translation>
    </message>
    <message>
        <source>ratio at least %1:1</source>
        <extracomment>A requirement, in &quot;Required: ...&quot;: the ratio given with --min.</extracomment>
        <translation>rapport d&apos;au moins %1:1</translation>
    </message>
    <message>
        <source>option &apos;--level&apos;: &apos;%1&apos; is not AA or AAA</source>
        <translation>option « --level » : « %1 » n&apos;est ni AA ni AAA</translation>
    </message>
    <message>
        <source>%1 for large text</source>
        <translation>%1 pour le grand texte</translation>
    </message>
    <message>
        <source>%1 for normal text</source>
        <translation>%1 pour le texte normal</translation>
    </message>
    <message>
        <source>option &apos;--large&apos; goes with --level</source>
        <translation>l&apos;option « --large » s&apos;utilise avec --level</translation>
    </message>
    <message>
        <source>option &apos;--apca&apos;: &apos;%1&apos; is not an Lc 0 to 110</source>
        <translation>option « --apca » : « %1 » n&apos;est pas un Lc de 0 à 110</translation>
    </message>
    <message>
        <source>APCA Lc at least %1</source>
        <translation>APCA Lc d&apos;au moins %1</translation>
    </message>
    <message>
        <source>contrast takes two colours, FOREGROUND and BACKGROUND</source>
        <translation>contrast prend deux couleurs, FOREGROUND et BACKGROUND</translation>
    </message>
    <message>
        <source>option &apos;--method&apos;: &apos;%1&apos; is not 2000, 76 or ok</source>
        <translation>option « --method » : « %1 » n&apos;est ni 2000, ni 76, ni ok</translation>
    </message>
    <message numerus="yes">
        <source>needs two colours, %n given</source>
        <translation>
            <numerusform>deux couleurs sont nécessaires, %n donnée</numerusform>
            <numerusform>deux couleurs sont nécessaires, %n données</numerusform>
        </translation>
    </message>
    <message>
        <source>option &apos;--to&apos;: &apos;%1&apos; is not a colour form</source>
        <translation>option « --to » : « %1 » n&apos;est pas une forme de couleur</translation>
    </message>
    <message>
        <source>option &apos;--in&apos;: &apos;%1&apos; is not %2</source>
        <translation>option « --in » : « %1 » n&apos;est pas %2</translation>
    </message>
    <message>
        <source>option &apos;--hue&apos;: &apos;%1&apos; is not shorter, longer, increasing or decreasing</source>
        <translation>option « --hue » : « %1 » n&apos;est ni shorter, ni longer, ni increasing, ni decreasing</translation>
    </message>
    <message>
        <source>option &apos;--hue&apos; needs a space with a hue (--in hsl, hwb, lch or oklch)</source>
        <translation>l&apos;option « --hue » nécessite un espace avec teinte (--in hsl, hwb, lch ou oklch)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no color-mix() method</source>
        <translation>« %1 » n&apos;est pas une méthode de color-mix()</translation>
    </message>
    <message numerus="yes">
        <source>not a colour pair: %1: expected two colours, found %n</source>
        <translation>
            <numerusform>pas une paire de couleurs : %1 : deux couleurs attendues, %n trouvée</numerusform>
            <numerusform>pas une paire de couleurs : %1 : deux couleurs attendues, %n trouvées</numerusform>
        </translation>
    </message>
    <message>
        <source>option &apos;--amount&apos;: &apos;%1&apos; is not a percentage 0 to 100</source>
        <translation>option « --amount » : « %1 » n&apos;est pas un pourcentage de 0 à 100</translation>
    </message>
    <message>
        <source>mix takes two colours, A and B</source>
        <translation>mix prend deux couleurs, A et B</translation>
    </message>
    <message>
        <source>option &apos;%1&apos;: &apos;%2&apos; is not %3</source>
        <translation>option « %1 » : « %2 » n&apos;est pas %3</translation>
    </message>
    <message>
        <source>&apos;-&apos; needs %1 %2</source>
        <translation>« - » nécessite %1 %2</translation>
    </message>
    <message>
        <source>cannot tell the format of &apos;%1&apos; from its name; give %2</source>
        <translation>impossible de déduire le format de « %1 » de son nom ; indiquez %2</translation>
    </message>
    <message>
        <source>tonegrid: %1: cannot be read: %2
</source>
        <translation>tonegrid: %1 : lecture impossible : %2
</translation>
    </message>
    <message>
        <source>option &apos;--to&apos; is for convert</source>
        <translation>l&apos;option « --to » est réservée à convert</translation>
    </message>
    <message>
        <source>%1 takes one FILE</source>
        <translation>%1 prend un seul FILE</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is for check</source>
        <translation>l&apos;option « %1 » est réservée à check</translation>
    </message>
    <message>
        <source>option &apos;--target&apos;: &apos;%1&apos; is not aa, aa-large, aaa, aaa-large, lc45, lc60, lc75 or lc90</source>
        <translation>option « --target » : « %1 » n&apos;est pas aa, aa-large, aaa, aaa-large, lc45, lc60, lc75 ou lc90</translation>
    </message>
    <message>
        <source>option &apos;--fail-on&apos;: &apos;%1&apos; is not conflicts or contrast</source>
        <translation>option « --fail-on » : « %1 » n&apos;est ni conflicts ni contrast</translation>
    </message>
    <message>
        <source>option &apos;--json&apos; is for show or check</source>
        <translation>l&apos;option « --json » est réservée à show et check</translation>
    </message>
    <message>
        <source>convert takes IN and OUT</source>
        <translation>convert prend IN et OUT</translation>
    </message>
    <message>
        <source>tonegrid: %1: cannot be written: %2
</source>
        <translation>tonegrid: %1 : écriture impossible : %2
</translation>
    </message>
    <message>
        <source>expected convert, show or check</source>
        <translation>convert, show ou check attendu</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not convert, show or check</source>
        <translation>« %1 » n&apos;est ni convert, ni show, ni check</translation>
    </message>
    <message>
        <source>option &apos;--deficiency&apos; is needed</source>
        <translation>l&apos;option « --deficiency » est obligatoire</translation>
    </message>
    <message>
        <source>option &apos;--deficiency&apos;: &apos;%1&apos; is not protan, deutan, tritan or achroma</source>
        <translation>option « --deficiency » : « %1 » n&apos;est ni protan, ni deutan, ni tritan, ni achroma</translation>
    </message>
    <message>
        <source>option &apos;--severity&apos;: &apos;%1&apos; is not a number 0 to 1</source>
        <translation>option « --severity » : « %1 » n&apos;est pas un nombre de 0 à 1</translation>
    </message>
    <message>
        <source>steps takes two colours and a count, A B N</source>
        <translation>steps prend deux couleurs et un nombre, A B N</translation>
    </message>
    <message>
        <source>not a count: %1: expected a whole number 2 to 10000</source>
        <translation>pas un nombre : %1 : entier de 2 à 10000 attendu</translation>
    </message>
    <message>
        <source>N: &apos;%1&apos; is not a whole number 2 to 10000</source>
        <translation>N : « %1 » n&apos;est pas un entier de 2 à 10000</translation>
    </message>
    <message numerus="yes">
        <source>not &apos;A B N&apos;: %1: expected two colours and a count, found %n parts</source>
        <translation>
            <numerusform>pas « A B N » : %1 : deux couleurs et un nombre attendus, %n partie trouvée</numerusform>
            <numerusform>pas « A B N » : %1 : deux couleurs et un nombre attendus, %n parties trouvées</numerusform>
        </translation>
    </message>
</context>
</TS>
