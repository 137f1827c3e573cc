<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>TColourHistory</name>
    <message>
        <source>Add current colour</source>
        <translation>Aktuelle Farbe hinzufügen</translation>
    </message>
    <message>
        <source>Add the current colour to the palette</source>
        <translation>Die aktuelle Farbe zur Palette hinzufügen</translation>
    </message>
    <message>
        <source>colour %1</source>
        <extracomment>Undo step of a colour change; %1 is the new colour&apos;s hex code.</extracomment>
        <translation>Farbe %1</translation>
    </message>
    <message>
        <source>Added %1 to &quot;%2&quot;</source>
        <translation>%1 zu „%2“ hinzugefügt</translation>
    </message>
</context>
<context>
    <name>TColourTransfer</name>
    <message>
        <source>Not a colour: &quot;%1&quot; (%2)</source>
        <translation>Keine Farbe: „%1“ (%2)</translation>
    </message>
    <message>
        <source>Outside sRGB: &quot;%1&quot; is shown gamut-mapped as %2</source>
        <translation>Außerhalb von sRGB: „%1“ wird in den Farbraum abgebildet als %2 gezeigt</translation>
    </message>
    <message>
        <source>Outside sRGB: &quot;%1&quot; is shown gamut-mapped and opaque as %2</source>
        <translation>Außerhalb von sRGB: „%1“ wird abgebildet und deckend als %2 gezeigt</translation>
    </message>
    <message>
        <source>Alpha dropped: &quot;%1&quot; is shown opaque as %2</source>
        <translation>Alpha verworfen: „%1“ wird deckend als %2 gezeigt</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Copy as hex</source>
        <translation>Als Hex kopieren</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Huebench shows one colour in eight colour models at once.
Without a display, run it under a virtual X server: xvfb-run huebench</source>
        <translation>Huebench zeigt eine Farbe in acht Farbmodellen zugleich.
Ohne Bildschirm starten Sie es unter einem virtuellen X-Server: xvfb-run huebench</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>Displays the version.</source>
        <translation>Zeigt die Version.</translation>
    </message>
    <message>
        <source>Picks a colour from the screen without opening the window, prints its hex code and exits (status 1 when cancelled). HUEBENCH_PICKER=portal or x11 chooses the desktop portal or the magnifier.</source>
        <translation>Nimmt eine Farbe vom Bildschirm, ohne das Fenster zu öffnen, gibt ihren Hex-Code aus und endet (Status 1 bei Abbruch). HUEBENCH_PICKER=portal oder x11 wählt das Desktop-Portal oder die Lupe.</translation>
    </message>
    <message>
        <source>The colour to start with, in any CSS form: #rgb, #rrggbb, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), color-mix(), a relative colour such as oklch(from red l c h) or a CSS colour name (default black; a colour outside sRGB is gamut-mapped, alpha is dropped).</source>
        <translation>Die Anfangsfarbe in jeder CSS-Form: #rgb, #rrggbb, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), color-mix(), eine relative Farbe wie oklch(from red l c h) oder ein CSS-Farbname (Vorgabe Schwarz; eine Farbe außerhalb von sRGB wird in den Farbraum abgebildet, Alpha wird verworfen).</translation>
    </message>
    <message>
        <source>%1: %2 (see %1 --help)
</source>
        <translation>%1: %2 (siehe %1 --help)
</translation>
    </message>
    <message>
        <source>--pick takes no colour</source>
        <translation>--pick nimmt keine Farbe</translation>
    </message>
    <message>
        <source>one colour at most</source>
        <translation>höchstens eine Farbe</translation>
    </message>
    <message>
        <source>not a colour: %1: %2</source>
        <translation>keine Farbe: %1: %2</translation>
    </message>
    <message>
        <source>%1: %2; to run without a screen, start it under a virtual X server: xvfb-run %1
</source>
        <translation>%1: %2; um ohne Bildschirm zu laufen, starten Sie es unter einem virtuellen X-Server: xvfb-run %1
</translation>
    </message>
</context>
<context>
    <name>TContrastTab</name>
    <message>
        <source>AA normal text</source>
        <translation>AA normaler Text</translation>
    </message>
    <message>
        <source>AA large text</source>
        <translation>AA großer Text</translation>
    </message>
    <message>
        <source>AAA normal text</source>
        <translation>AAA normaler Text</translation>
    </message>
    <message>
        <source>AAA large text</source>
        <translation>AAA großer Text</translation>
    </message>
    <message>
        <source>Non-text (AA)</source>
        <translation>Nicht-Text (AA)</translation>
    </message>
    <message>
        <source>✓ pass</source>
        <translation>✓ bestanden</translation>
    </message>
    <message>
        <source>✗ fail</source>
        <translation>✗ nicht bestanden</translation>
    </message>
    <message>
        <source>Normal text (13 px): the quick brown fox</source>
        <translation>Normaler Text (13 px): Franz jagt im komplett verwahrlosten Taxi</translation>
    </message>
    <message>
        <source>Large text (24 px)</source>
        <translation>Großer Text (24 px)</translation>
    </message>
    <message>
        <source>Contrast sample</source>
        <translation>Kontrastbeispiel</translation>
    </message>
    <message>
        <source>The colour as text on the background. Paste (Ctrl+V) or drop a colour here to make it the background.</source>
        <translation>Die Farbe als Text auf dem Hintergrund. Fügen Sie hier eine Farbe ein (Strg+V) oder legen Sie sie hier ab, um sie zum Hintergrund zu machen.</translation>
    </message>
    <message>
        <source>&amp;Background:</source>
        <translation>&amp;Hintergrund:</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>The background: type or paste a colour and press Enter</source>
        <translation>Der Hintergrund: Tippen oder fügen Sie eine Farbe ein und drücken Sie Enter</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>Swap colour and background</source>
        <translation>Farbe und Hintergrund tauschen</translation>
    </message>
    <message>
        <source>The background becomes the colour and the colour the background</source>
        <translation>Der Hintergrund wird zur Farbe und die Farbe zum Hintergrund</translation>
    </message>
    <message>
        <source>Pick…</source>
        <extracomment>A small button beside the background&apos;s field: pick the background from the screen.</extracomment>
        <translation>Nehmen…</translation>
    </message>
    <message>
        <source>Pick the background from the screen</source>
        <translation>Den Hintergrund vom Bildschirm nehmen</translation>
    </message>
    <message>
        <source>Picks the background from anywhere on the screen</source>
        <translation>Nimmt den Hintergrund von einer beliebigen Stelle des Bildschirms</translation>
    </message>
    <message>
        <source>WCAG 2.2 contrast ratio:</source>
        <translation>WCAG-2.2-Kontrastverhältnis:</translation>
    </message>
    <message>
        <source>WCAG contrast ratio</source>
        <translation>WCAG-Kontrastverhältnis</translation>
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
        <translation>APCA-Helligkeitskontrast</translation>
    </message>
    <message>
        <source>&amp;Target:</source>
        <translation>&amp;Ziel:</translation>
    </message>
    <message>
        <source>What &quot;Make it pass&quot; aims at: a WCAG level or an APCA lightness contrast</source>
        <translation>Was „Ziel erreichen“ anstrebt: eine WCAG-Stufe oder einen APCA-Helligkeitskontrast</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Make it pass</source>
        <translation>Ziel erreichen</translation>
    </message>
    <message>
        <source>Changes the colour&apos;s OKLCH lightness by the least that reaches the target, keeping hue and chroma as far as sRGB allows (Ctrl+Z takes it back)</source>
        <translation>Ändert die OKLCH-Helligkeit der Farbe so wenig wie nötig, um das Ziel zu erreichen, und behält Farbton und Buntheit, soweit sRGB es zulässt (Strg+Z nimmt es zurück)</translation>
    </message>
    <message>
        <source>✓ Reaches %1</source>
        <extracomment>The verdict&apos;s first line: whether the chosen target is reached, then the target.</extracomment>
        <translation>✓ Erreicht %1</translation>
    </message>
    <message>
        <source>✗ Below %1</source>
        <translation>✗ Unter %1</translation>
    </message>
    <message>
        <source>No lightness of this colour reaches %1 on this background</source>
        <translation>Keine Helligkeit dieser Farbe erreicht %1 auf diesem Hintergrund</translation>
    </message>
    <message>
        <source>&quot;Make it pass&quot;</source>
        <translation>„Ziel erreichen“</translation>
    </message>
    <message>
        <source>all values</source>
        <translation>alle Werte</translation>
    </message>
    <message>
        <source>Copy background as hex</source>
        <translation>Hintergrund als Hex kopieren</translation>
    </message>
    <message>
        <source>Paste as background</source>
        <translation>Als Hintergrund einfügen</translation>
    </message>
    <message>
        <source>Pick background from screen</source>
        <translation>Hintergrund vom Bildschirm nehmen</translation>
    </message>
</context>
<context>
    <name>TDisplay</name>
    <message>
        <source>cannot open the X display &apos;%1&apos;</source>
        <translation>die X-Anzeige &apos;%1&apos; lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>cannot find the Wayland display &apos;%1&apos;</source>
        <translation>die Wayland-Anzeige &apos;%1&apos; ist nicht zu finden</translation>
    </message>
    <message>
        <source>no display (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>keine Anzeige (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)</translation>
    </message>
</context>
<context>
    <name>TGenerateTab</name>
    <message>
        <source>Complementary</source>
        <translation>Komplementär</translation>
    </message>
    <message>
        <source>Analogous</source>
        <translation>Analog</translation>
    </message>
    <message>
        <source>Triadic</source>
        <translation>Triadisch</translation>
    </message>
    <message>
        <source>Split-complementary</source>
        <translation>Geteilt komplementär</translation>
    </message>
    <message>
        <source>Tetradic</source>
        <translation>Tetradisch</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadratisch</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Monochrom</translation>
    </message>
    <message>
        <source>Tints</source>
        <translation>Aufhellungen</translation>
    </message>
    <message>
        <source>Shades</source>
        <translation>Abdunklungen</translation>
    </message>
    <message>
        <source>Tones</source>
        <translation>Abtönungen</translation>
    </message>
    <message>
        <source>Design scale 50–950</source>
        <translation>Designskala 50–950</translation>
    </message>
    <message>
        <source>harmony</source>
        <translation>Harmonie</translation>
    </message>
    <message>
        <source>scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>blend</source>
        <translation>Mischreihe</translation>
    </message>
    <message>
        <source>Harmony</source>
        <translation>Harmonie</translation>
    </message>
    <message>
        <source>Colours whose OKLCH hues are turned from the colour&apos;s</source>
        <translation>Farben, deren OKLCH-Farbtöne gegenüber dem der Farbe gedreht sind</translation>
    </message>
    <message>
        <source>Harmony:</source>
        <translation>Harmonie:</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Spreizung</translation>
    </message>
    <message>
        <source>How far analogous and split-complementary hues spread, in degrees</source>
        <translation>Wie weit analoge und geteilt komplementäre Farbtöne auseinanderliegen, in Grad</translation>
    </message>
    <message>
        <source>Spread:</source>
        <translation>Spreizung:</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Tints towards white, shades towards black, tones towards grey, or a design system&apos;s scale 50 to 950 in even OKLCH lightness steps</source>
        <translation>Aufhellungen zu Weiß, Abdunklungen zu Schwarz, Abtönungen zu Grau oder die Skala 50 bis 950 eines Designsystems in gleichmäßigen OKLCH-Helligkeitsschritten</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Skala:</translation>
    </message>
    <message>
        <source>Scale steps</source>
        <translation>Schritte der Skala</translation>
    </message>
    <message>
        <source>How many colours the tints, shades or tones have</source>
        <translation>Wie viele Farben die Aufhellungen, Abdunklungen oder Abtönungen haben</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Schritte:</translation>
    </message>
    <message>
        <source>Blend to colour</source>
        <translation>Zielfarbe der Mischreihe</translation>
    </message>
    <message>
        <source>The colour the blend goes to: type, paste or drop any colour the window takes, or pick it</source>
        <translation>Die Farbe, zu der die Mischreihe führt: Tippen Sie eine Farbe ein, die das Fenster annimmt, fügen Sie sie ein oder legen Sie sie ab, oder nehmen Sie sie vom Bildschirm</translation>
    </message>
    <message>
        <source>Blend to:</source>
        <translation>Mischen mit:</translation>
    </message>
    <message>
        <source>Pick the blend&apos;s colour from the screen</source>
        <translation>Die Farbe der Mischreihe vom Bildschirm nehmen</translation>
    </message>
    <message>
        <source>Picks the colour the blend goes to from anywhere on the screen</source>
        <translation>Nimmt die Farbe, zu der die Mischreihe führt, von einer beliebigen Stelle des Bildschirms</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>Nehmen…</translation>
    </message>
    <message>
        <source>Blend steps</source>
        <translation>Schritte der Mischreihe</translation>
    </message>
    <message>
        <source>How many colours the blend has, both ends included</source>
        <translation>Wie viele Farben die Mischreihe hat, beide Enden eingeschlossen</translation>
    </message>
    <message>
        <source>Blend space</source>
        <translation>Mischraum</translation>
    </message>
    <message>
        <source>The space the colours are mixed in, as CSS color-mix() takes it</source>
        <translation>Der Raum, in dem die Farben gemischt werden, wie color-mix() in CSS ihn nimmt</translation>
    </message>
    <message>
        <source>In:</source>
        <translation>In:</translation>
    </message>
    <message>
        <source>Hue method</source>
        <translation>Farbtonmethode</translation>
    </message>
    <message>
        <source>Which way round the hue circle the blend goes (spaces with a hue only)</source>
        <translation>In welcher Richtung die Mischreihe um den Farbtonkreis läuft (nur Räume mit Farbton)</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Farbton:</translation>
    </message>
    <message>
        <source>Swatches of the %1</source>
        <translation>Farbfelder der %1</translation>
    </message>
    <message>
        <source>Click (or Enter) to take a colour, drag one out, or right-click to copy it</source>
        <translation>Klicken (oder Enter) übernimmt eine Farbe; Sie können eine herausziehen oder mit Rechtsklick kopieren</translation>
    </message>
    <message>
        <source>Add all to a new palette</source>
        <translation>Alle zu einer neuen Palette hinzufügen</translation>
    </message>
    <message>
        <source>Add the %1&apos;s colours to a new palette</source>
        <translation>Die Farben der %1 zu einer neuen Palette hinzufügen</translation>
    </message>
    <message>
        <source>Copy as CSS variables</source>
        <translation>Als CSS-Variablen kopieren</translation>
    </message>
    <message>
        <source>Copy the %1 as CSS variables</source>
        <translation>Die %1 als CSS-Variablen kopieren</translation>
    </message>
    <message>
        <source>Copy as design tokens</source>
        <translation>Als Design-Tokens kopieren</translation>
    </message>
    <message>
        <source>Copy the %1 as design tokens (W3C JSON)</source>
        <translation>Die %1 als Design-Tokens kopieren (W3C JSON)</translation>
    </message>
    <message>
        <source>Design scale</source>
        <translation>Designskala</translation>
    </message>
    <message>
        <source>Blend %1 to %2</source>
        <translation>Mischreihe %1 bis %2</translation>
    </message>
    <message>
        <source>Added the palette %1</source>
        <translation>Palette %1 hinzugefügt</translation>
    </message>
    <message>
        <source>the %1 as CSS variables</source>
        <translation>die %1 als CSS-Variablen</translation>
    </message>
    <message>
        <source>the %1 as design tokens</source>
        <translation>die %1 als Design-Tokens</translation>
    </message>
    <message>
        <source>Copy as %1</source>
        <translation>Als %1 kopieren</translation>
    </message>
</context>
<context>
    <name>THBForm</name>
    <message>
        <source>Library %1</source>
        <extracomment>About box: the colour library&apos;s version text follows.</extracomment>
        <translation>Bibliothek %1</translation>
    </message>
    <message>
        <source>WWW: %1</source>
        <translation>WWW: %1</translation>
    </message>
    <message>
        <source>e-mail: %1</source>
        <translation>E-Mail: %1</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Sun radiation wavelength in nanometres</source>
        <translation>Wellenlänge der Sonnenstrahlung in Nanometern</translation>
    </message>
    <message>
        <source>Temperature of black body in kelvins</source>
        <translation>Temperatur des schwarzen Körpers in Kelvin</translation>
    </message>
    <message>
        <source>Spectrum from 380 to 780 nanometres</source>
        <translation>Spektrum von 380 bis 780 Nanometer</translation>
    </message>
    <message>
        <source>Black body colours from 1000 to 100000 kelvins</source>
        <translation>Farben des schwarzen Körpers von 1000 bis 100000 Kelvin</translation>
    </message>
    <message>
        <source>HSV colour circle</source>
        <translation>HSV-Farbkreis</translation>
    </message>
    <message>
        <source>CIE xy chromaticity diagram</source>
        <translation>CIE-xy-Farbtafel</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Opens the Qt colour-selection dialog on the current colour</source>
        <translation>Öffnet den Farbauswahldialog von Qt mit der aktuellen Farbe</translation>
    </message>
    <message>
        <source>%1 colour %2</source>
        <extracomment>Accessible name of a colour panel: its caption (R, G, RGB, ...), then its hex code.</extracomment>
        <translation>%1 Farbe %2</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <extracomment>Said by the screen reader after a copy: %1 is the copied text or what it is (&quot;all values&quot;).</extracomment>
        <translation>%1 kopiert</translation>
    </message>
    <message>
        <source>Copy as hex</source>
        <translation>Als Hex kopieren</translation>
    </message>
    <message>
        <source>Copy as rgb()</source>
        <translation>Als rgb() kopieren</translation>
    </message>
    <message>
        <source>Copy as hsl()</source>
        <translation>Als hsl() kopieren</translation>
    </message>
    <message>
        <source>all values</source>
        <translation>alle Werte</translation>
    </message>
    <message>
        <source>WaveLength</source>
        <extracomment>A page of the model page book, as a screen reader names it.</extracomment>
        <translation>Wellenlänge</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>Temp</translation>
    </message>
    <message>
        <source>RGB Panels</source>
        <translation>RGB-Felder</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>HSV Circle</source>
        <translation>HSV-Kreis</translation>
    </message>
    <message>
        <source>xy coordinates</source>
        <translation>xy-Koordinaten</translation>
    </message>
    <message>
        <source>Copy hex code to clipboard</source>
        <extracomment>Button of the main window; the text must fit 185 pixels at the default font (the fit test checks).</extracomment>
        <translation>Hex-Code kopieren</translation>
    </message>
    <message>
        <source>Standard color dialog</source>
        <translation>Farbdialog</translation>
    </message>
    <message>
        <source>Opens standard Windows color-selection dialog</source>
        <translation>Öffnet den Standard-Farbauswahldialog</translation>
    </message>
    <message>
        <source>Visit WWW pages</source>
        <translation>Webseite besuchen</translation>
    </message>
    <message>
        <source>Visit my free download page</source>
        <translation>Meine freie Download-Seite besuchen</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Button of the main window (opens the About box); fits 73 pixels.</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of the main window (closes the window); fits 73 pixels.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Slider name on the RGB page; short (about 45 pixels), abbreviate with a full stop as the English does.</extracomment>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Brigh.</source>
        <extracomment>&quot;Brightness&quot;, abbreviated to fit about 45 pixels.</extracomment>
        <translation>Hell.</translation>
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
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schw.</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Satur.</source>
        <extracomment>&quot;Saturation&quot;, abbreviated to fit about 45 pixels.</extracomment>
        <translation>Sätt.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Gam.</source>
        <extracomment>&quot;Gamma&quot;, abbreviated to fit about 45 pixels.</extracomment>
        <translation>Gam.</translation>
    </message>
    <message>
        <source>Sun radiation wavelength [nm]</source>
        <translation>Wellenlänge der Sonnenstrahlung [nm]</translation>
    </message>
    <message>
        <source>Temperature of black body [K]</source>
        <translation>Temperatur des schwarzen Körpers [K]</translation>
    </message>
    <message>
        <source> Color coord. </source>
        <extracomment>Frame title over the model choice, &quot;Colour coordinates&quot; abbreviated; keep the spaces on both sides.</extracomment>
        <translation> Farbkoord. </translation>
    </message>
    <message>
        <source>Radiation coordinates (for displays): Red Blue Green</source>
        <translation>Strahlungskoordinaten (für Bildschirme): Rot Blau Grün</translation>
    </message>
    <message>
        <source>Absorbsion coordinates (for printers): Cyan Magenta Yellow (Black)</source>
        <translation>Absorptionskoordinaten (für Drucker): Cyan Magenta Gelb (Schwarz)</translation>
    </message>
    <message>
        <source>Hue Saturation Value</source>
        <translation>Farbton Sättigung Hellwert</translation>
    </message>
    <message>
        <source>Color differences nonlinear coordinates (derived from tristimulus luma, blue-luma, red-luma)</source>
        <translation>Nichtlineare Farbdifferenz-Koordinaten (abgeleitet aus Luma, Blau-Luma, Rot-Luma)</translation>
    </message>
    <message>
        <source>Chromaticity coordinates and luminance</source>
        <translation>Farbwertanteile und Leuchtdichte</translation>
    </message>
    <message>
        <source>Perceptualy uniform color system</source>
        <translation>Empfindungsgemäß gleichabständiges Farbsystem</translation>
    </message>
    <message>
        <source>w.length</source>
        <extracomment>&quot;wavelength&quot; abbreviated; radio button 75 pixels wide.</extracomment>
        <translation>Wellenl.</translation>
    </message>
    <message>
        <source>temp.</source>
        <extracomment>&quot;temperature&quot; abbreviated; radio button 65 pixels wide.</extracomment>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>RGB red:</source>
        <extracomment>Name of a value on the &quot;Parameters&quot; page; the value starts 116 pixels to the right.</extracomment>
        <translation>RGB Rot:</translation>
    </message>
    <message>
        <source>RGB green:</source>
        <translation>RGB Grün:</translation>
    </message>
    <message>
        <source>RGB blue:</source>
        <translation>RGB Blau:</translation>
    </message>
    <message>
        <source>Brightness (Br):</source>
        <translation>Helligkeit (Br):</translation>
    </message>
    <message>
        <source>Luminance (Y):</source>
        <translation>Leuchtdichte (Y):</translation>
    </message>
    <message>
        <source>Lightness (L*):</source>
        <translation>Hellbezug (L*):</translation>
    </message>
    <message>
        <source>Luma (Y&apos;):</source>
        <translation>Luma (Y&apos;):</translation>
    </message>
    <message>
        <source>HTML hex:</source>
        <translation>HTML-Hex:</translation>
    </message>
    <message>
        <source>24-bit Integer:</source>
        <translation>24-Bit-Zahl:</translation>
    </message>
    <message>
        <source>RGB/CMY Panels</source>
        <translation>RGB/CMY-Felder</translation>
    </message>
    <message>
        <source>Huebench 2 / Color coordinates</source>
        <translation>Huebench 2 / Farbkoordinaten</translation>
    </message>
</context>
<context>
    <name>TMarsCaption</name>
    <message>
        <source>Close</source>
        <extracomment>Accessible name of a caption button.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Window menu</source>
        <extracomment>Accessible name of the caption&apos;s icon button, which opens the window menu.</extracomment>
        <translation>Fenstermenü</translation>
    </message>
</context>
<context>
    <name>TMorePanel</name>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>&amp;Spaces</source>
        <translation>&amp;Farbräume</translation>
    </message>
    <message>
        <source>The colour in today&apos;s CSS forms</source>
        <translation>Die Farbe in den heutigen CSS-Formen</translation>
    </message>
    <message>
        <source>Co&amp;ntrast</source>
        <translation>&amp;Kontrast</translation>
    </message>
    <message>
        <source>The colour as text on a background: WCAG and APCA contrast</source>
        <translation>Die Farbe als Text auf einem Hintergrund: Kontrast nach WCAG und APCA</translation>
    </message>
    <message>
        <source>&amp;Vision</source>
        <translation>Farb&amp;sehen</translation>
    </message>
    <message>
        <source>The colour as seen with colour-vision deficiencies</source>
        <translation>Die Farbe, wie sie bei Farbsehschwächen erscheint</translation>
    </message>
    <message>
        <source>&amp;Palette</source>
        <translation>&amp;Palette</translation>
    </message>
    <message>
        <source>The colours you settled on, and your palettes</source>
        <translation>Die Farben, für die Sie sich entschieden haben, und Ihre Paletten</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;Erzeugen</translation>
    </message>
    <message>
        <source>Harmonies, scales and blends made from the colour</source>
        <translation>Harmonien, Skalen und Mischreihen aus der Farbe</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>Nehmen…</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Vom Bildschirm nehmen</translation>
    </message>
</context>
<context>
    <name>TMoreSwitch</name>
    <message>
        <source>More ▾</source>
        <extracomment>Button that opens the panel under the window; the arrow shows it opens.</extracomment>
        <translation>Mehr ▾</translation>
    </message>
    <message>
        <source>Less ▴</source>
        <translation>Weniger ▴</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Colour forms, contrast, colour vision and palettes (%1)</source>
        <translation>Farbformen, Kontrast, Farbsehen und Paletten (%1)</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Weniger</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written</source>
        <translation>Die Einstellungsdatei %1 konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>TPaletteCheckView</name>
    <message>
        <source>Check of &quot;%1&quot;</source>
        <translation>Prüfung von „%1“</translation>
    </message>
    <message>
        <source>&amp;Target:</source>
        <translation>&amp;Ziel:</translation>
    </message>
    <message>
        <source>What every pair is held against: a WCAG level or an APCA lightness contrast</source>
        <translation>Woran jedes Paar gemessen wird: eine WCAG-Stufe oder ein APCA-Helligkeitskontrast</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>&amp;Contrast of each colour (row) as text on each (column) as background:</source>
        <translation>&amp;Kontrast jeder Farbe (Zeile) als Text auf jeder (Spalte) als Hintergrund:</translation>
    </message>
    <message>
        <source>Contrast grid</source>
        <translation>Kontrastraster</translation>
    </message>
    <message>
        <source>Pairs that become hard to tell apart (ΔEOK of the simulated pair below %1):</source>
        <translation>Paare, die schwer zu unterscheiden werden (ΔEOK des simulierten Paars unter %1):</translation>
    </message>
    <message>
        <source>Colour-vision conflicts</source>
        <translation>Farbsehkonflikte</translation>
    </message>
    <message>
        <source>%1: %2 and %3 (ΔEOK %4; %5 with normal vision)</source>
        <extracomment>A colour-vision conflict: the deficiency, the two colours, ΔEOK as simulated and as seen.</extracomment>
        <translation>%1: %2 und %3 (ΔEOK %4; %5 bei normalem Sehen)</translation>
    </message>
    <message>
        <source>None: every pair stays apart for all four deficiencies</source>
        <translation>Keine: Jedes Paar bleibt bei allen vier Farbsehschwächen unterscheidbar</translation>
    </message>
    <message>
        <source>the same colour</source>
        <translation>dieselbe Farbe</translation>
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
        <translation>%1 auf %2: %3, Lc %4, %5 %6</translation>
    </message>
    <message>
        <source>reaches</source>
        <translation>erreicht</translation>
    </message>
    <message>
        <source>below</source>
        <translation>unter</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n ordered pairs reach the target</source>
        <extracomment>The check&apos;s summary: %1 pairs of %n reach the target; the conflicts follow.</extracomment>
        <translation>
            <numerusform>Ziel erreicht: %1 von %n geordnetem Paar</numerusform>
            <numerusform>Ziel erreicht: %1 von %n geordneten Paaren</numerusform>
        </translation>
    </message>
    <message>
        <source>1 colour-vision conflict</source>
        <translation>1 Farbsehkonflikt</translation>
    </message>
    <message numerus="yes">
        <source>%n colour-vision conflicts</source>
        <translation>
            <numerusform>%n Farbsehkonflikt</numerusform>
            <numerusform>%n Farbsehkonflikte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPaletteFiles</name>
    <message>
        <source>GIMP palette</source>
        <extracomment>A kind of palette file in the file dialog&apos;s list of filters.</extracomment>
        <translation>GIMP-Palette</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>Benutzerdefinierte CSS-Eigenschaften</translation>
    </message>
    <message>
        <source>Huebench JSON</source>
        <translation>Huebench-JSON</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Reiner Text</translation>
    </message>
    <message>
        <source>Palette files (%1)</source>
        <translation>Palettendateien (%1)</translation>
    </message>
    <message>
        <source>%1: not a palette file (.gpl, .ase, .css, .json or .txt)</source>
        <translation>%1: keine Palettendatei (.gpl, .ase, .css, .json oder .txt)</translation>
    </message>
    <message>
        <source>%1: not a palette file name</source>
        <translation>%1: kein Name einer Palettendatei</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>TPaletteTab</name>
    <message>
        <source>Check…</source>
        <translation>Prüfen…</translation>
    </message>
    <message>
        <source>Check palette</source>
        <translation>Palette prüfen</translation>
    </message>
    <message>
        <source>Contrast of every pair of the palette&apos;s colours, and the pairs colour-vision deficiencies make hard to tell apart</source>
        <translation>Kontrast jedes Paars von Farben der Palette und die Paare, die bei Farbsehschwächen schwer zu unterscheiden sind</translation>
    </message>
</context>
<context>
    <name>TPortalRequest</name>
    <message>
        <source>no desktop portal on the session bus</source>
        <translation>kein Desktop-Portal auf dem Sitzungsbus</translation>
    </message>
    <message>
        <source>the desktop portal did not answer within %1 s</source>
        <translation>das Desktop-Portal hat nicht binnen %1 s geantwortet</translation>
    </message>
    <message>
        <source>the session bus went away</source>
        <translation>der Sitzungsbus ist verschwunden</translation>
    </message>
    <message>
        <source>the desktop portal refused (%1)</source>
        <translation>das Desktop-Portal hat abgelehnt (%1)</translation>
    </message>
    <message>
        <source>no session bus to reach the desktop portal</source>
        <translation>kein Sitzungsbus, über den das Desktop-Portal erreichbar wäre</translation>
    </message>
    <message>
        <source>the desktop portal left the session bus before it answered</source>
        <translation>das Desktop-Portal hat den Sitzungsbus vor seiner Antwort verlassen</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s answer holds no colour</source>
        <translation>die Antwort des Desktop-Portals enthält keine Farbe</translation>
    </message>
    <message>
        <source>the desktop portal ended the pick without a colour</source>
        <translation>das Desktop-Portal hat die Auswahl ohne Farbe beendet</translation>
    </message>
</context>
<context>
    <name>TScreenGrab</name>
    <message>
        <source>reading the screen needs an X11 session</source>
        <translation>den Bildschirm zu lesen erfordert eine X11-Sitzung</translation>
    </message>
    <message>
        <source>this screen&apos;s pixel format cannot be read</source>
        <translation>das Pixelformat dieses Bildschirms ist nicht lesbar</translation>
    </message>
    <message>
        <source>the X server refused to give the screen&apos;s pixels</source>
        <translation>der X-Server hat die Pixel des Bildschirms verweigert</translation>
    </message>
</context>
<context>
    <name>TScreenPick</name>
    <message>
        <source>huebench: picking cancelled
</source>
        <translation>huebench: Farbauswahl abgebrochen
</translation>
    </message>
    <message>
        <source>huebench: cannot pick from the screen: %1
</source>
        <translation>huebench: vom Bildschirm lässt sich keine Farbe nehmen: %1
</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Vom Bildschirm nehmen</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>Eine Farbe vom Bildschirm nehmen</translation>
    </message>
    <message>
        <source>Picking cancelled; the colour is unchanged</source>
        <translation>Farbauswahl abgebrochen; die Farbe bleibt</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: %1</source>
        <translation>Vom Bildschirm lässt sich keine Farbe nehmen: %1</translation>
    </message>
</context>
<context>
    <name>TScreenPicker</name>
    <message>
        <source>Huebench magnifier</source>
        <translation>Huebench-Lupe</translation>
    </message>
    <message>
        <source>Magnifier</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>another program holds the pointer or the keyboard</source>
        <translation>ein anderes Programm hält den Zeiger oder die Tastatur</translation>
    </message>
    <message>
        <source>reading the screen needs an X11 session</source>
        <translation>den Bildschirm zu lesen erfordert eine X11-Sitzung</translation>
    </message>
    <message>
        <source>the pointer&apos;s place cannot be read</source>
        <translation>die Position des Zeigers ist nicht lesbar</translation>
    </message>
    <message>
        <source>the pointer cannot be moved</source>
        <translation>der Zeiger lässt sich nicht bewegen</translation>
    </message>
</context>
<context>
    <name>TSpacesTab</name>
    <message>
        <source>CSS colour forms of the colour&apos;s bytes read as sRGB, as CSS reads them. Type or paste a colour into a row and press Enter to take it.</source>
        <translation>CSS-Farbformen der Bytes der Farbe, als sRGB gelesen, wie CSS sie liest. Tippen oder fügen Sie eine Farbe in eine Zeile ein und drücken Sie Enter, um sie zu übernehmen.</translation>
    </message>
    <message>
        <source>%1 as CSS writes it: the colour&apos;s bytes read as sRGB. Type or paste a colour here and press Enter to take it.</source>
        <translation>%1, wie CSS es schreibt: die Bytes der Farbe als sRGB gelesen. Tippen oder fügen Sie hier eine Farbe ein und drücken Sie Enter, um sie zu übernehmen.</translation>
    </message>
    <message>
        <source>
Its L is CIELAB lightness of sRGB (D50, as CSS has it); the &quot;Parameters&quot; page&apos;s Lightness (L*) is the window&apos;s own model (its linear RGB) and differs.</source>
        <translation>
Sein L ist die CIELAB-Helligkeit von sRGB (D50, wie in CSS); der Hellbezug (L*) der Seite „Parameter“ ist das eigene Modell des Fensters (sein lineares RGB) und weicht ab.</translation>
    </message>
    <message>
        <source>
Its L is OKLab lightness (0 to 1), not the &quot;Parameters&quot; page&apos;s L*.</source>
        <translation>
Sein L ist die OKLab-Helligkeit (0 bis 1), nicht das L* der Seite „Parameter“.</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button beside a colour text: copies it.</extracomment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>%1 kopieren</translation>
    </message>
    <message>
        <source>Copy the %1 text</source>
        <translation>Den %1-Text kopieren</translation>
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
        <translation>Text %1 auf %2</translation>
    </message>
</context>
<context>
    <name>TSwatchList</name>
    <message>
        <source>Colour name</source>
        <translation>Farbname</translation>
    </message>
</context>
<context>
    <name>TUndoList</name>
    <message>
        <source>add %1</source>
        <extracomment>Undo step, shown after &quot;Undo &quot;/&quot;Redo &quot;; %1 is a colour.</extracomment>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>move %1</source>
        <translation>%1 verschieben</translation>
    </message>
    <message>
        <source>rename %1</source>
        <translation>%1 umbenennen</translation>
    </message>
    <message>
        <source>new palette &quot;%1&quot;</source>
        <translation>neue Palette „%1“</translation>
    </message>
    <message>
        <source>rename palette &quot;%1&quot;</source>
        <translation>Palette „%1“ umbenennen</translation>
    </message>
    <message>
        <source>delete palette &quot;%1&quot;</source>
        <translation>Palette „%1“ löschen</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Undo with the step it undoes, e.g. &quot;Undo colour #FF0000&quot;.</extracomment>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>TValueMenu</name>
    <message>
        <source>Copy</source>
        <extracomment>Context menu item of a value: copies the value.</extracomment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy all values</source>
        <translation>Alle Werte kopieren</translation>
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
        <translation>Beispieltext</translation>
    </message>
    <message>
        <source>Nearest names — </source>
        <translation>Nächste Namen — </translation>
    </message>
    <message>
        <source>&amp;Severity:</source>
        <translation>&amp;Schweregrad:</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Schweregrad</translation>
    </message>
    <message>
        <source>How strong the deficiency is: 0 % normal vision, 100 % the dichromat (Machado et al. 2009)</source>
        <translation>Wie stark die Schwäche ist: 0 % normales Sehen, 100 % der Dichromat (Machado et al. 2009)</translation>
    </message>
    <message>
        <source>Normal vision</source>
        <translation>Normales Sehen</translation>
    </message>
    <message>
        <source>%1: text on the background</source>
        <translation>%1: Text auf dem Hintergrund</translation>
    </message>
    <message>
        <source>Nearest colour names</source>
        <translation>Nächste Farbnamen</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>The severity slider&apos;s value, in per cent.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Text on the background as seen: ΔEOK %1, contrast %2. Hard to tell apart below ΔEOK %3; readable from 4.5:1, large text only from 3:1.</source>
        <extracomment>The figures behind a verdict of the Vision tab, and the thresholds they are held against.</extracomment>
        <translation>Text auf dem Hintergrund, wie er gesehen wird: ΔEOK %1, Kontrast %2. Schwer zu unterscheiden unter ΔEOK %3; lesbar ab 4.5:1, nur großer Text ab 3:1.</translation>
    </message>
</context>
<context>
    <name>TWindowMenu</name>
    <message>
        <source>&amp;Restore</source>
        <extracomment>Window menu item; &amp; marks the mnemonic letter, unique within the menu.</extracomment>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Verschieben</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Größe ändern</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>M&amp;inimieren</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>Ma&amp;ximieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Window menu item; the key that closes follows it after a tab.</extracomment>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>WCAG AA, normal text (4.5:1)</source>
        <translation>WCAG AA, normaler Text (4.5:1)</translation>
    </message>
    <message>
        <source>WCAG AA, large text (3:1)</source>
        <translation>WCAG AA, großer Text (3:1)</translation>
    </message>
    <message>
        <source>WCAG AAA, normal text (7:1)</source>
        <translation>WCAG AAA, normaler Text (7:1)</translation>
    </message>
    <message>
        <source>WCAG AAA, large text (4.5:1)</source>
        <translation>WCAG AAA, großer Text (4.5:1)</translation>
    </message>
    <message>
        <source>APCA Lc 45 (large headings)</source>
        <translation>APCA Lc 45 (große Überschriften)</translation>
    </message>
    <message>
        <source>APCA Lc 60 (content text)</source>
        <translation>APCA Lc 60 (Inhaltstext)</translation>
    </message>
    <message>
        <source>APCA Lc 75 (body text)</source>
        <translation>APCA Lc 75 (Fließtext)</translation>
    </message>
    <message>
        <source>APCA Lc 90 (body text, preferred)</source>
        <translation>APCA Lc 90 (Fließtext, bevorzugt)</translation>
    </message>
    <message>
        <source>Readable as body text (AAA)</source>
        <translation>Als Fließtext lesbar (AAA)</translation>
    </message>
    <message>
        <source>Readable as body text (AA)</source>
        <translation>Als Fließtext lesbar (AA)</translation>
    </message>
    <message>
        <source>Too weak for body text; fine for large headings</source>
        <translation>Zu schwach für Fließtext; gut für große Überschriften</translation>
    </message>
    <message>
        <source>Too weak for any text</source>
        <translation>Zu schwach für jeden Text</translation>
    </message>
    <message>
        <source>APCA: fine for body text, even at length</source>
        <translation>APCA: gut für Fließtext, auch für lange Texte</translation>
    </message>
    <message>
        <source>APCA: fine for body text</source>
        <translation>APCA: gut für Fließtext</translation>
    </message>
    <message>
        <source>APCA: too weak for body text; fine for other content text</source>
        <translation>APCA: zu schwach für Fließtext; gut für anderen Inhaltstext</translation>
    </message>
    <message>
        <source>APCA: too weak for body text; fine for large headings</source>
        <translation>APCA: zu schwach für Fließtext; gut für große Überschriften</translation>
    </message>
    <message>
        <source>APCA: too weak to read; only for short spot text</source>
        <translation>APCA: zu schwach zum Lesen; nur für kurze Randtexte</translation>
    </message>
    <message>
        <source>APCA: too weak for any text</source>
        <translation>APCA: zu schwach für jeden Text</translation>
    </message>
    <message>
        <source>Readable</source>
        <translation>Lesbar</translation>
    </message>
    <message>
        <source>Large text only</source>
        <translation>Nur großer Text</translation>
    </message>
    <message>
        <source>Told apart, too weak for text</source>
        <translation>Unterscheidbar, zu schwach für Text</translation>
    </message>
    <message>
        <source>Hard to tell apart</source>
        <translation>Schwer zu unterscheiden</translation>
    </message>
    <message>
        <source>Contrast target</source>
        <translation>Kontrastziel</translation>
    </message>
    <message>
        <source>%1. %2.</source>
        <extracomment>The contrast tab&apos;s verdict: %1 says what WCAG allows, %2 what APCA allows.</extracomment>
        <translation>%1. %2.</translation>
    </message>
    <message>
        <source>WCAG, the Web Content Accessibility Guidelines, measure contrast as a ratio of the two colours&apos; luminances, from 1:1 (none) to 21:1 (black on white).</source>
        <translation>WCAG, die Web Content Accessibility Guidelines (Richtlinien für barrierefreie Webinhalte), messen den Kontrast als Verhältnis der Leuchtdichten der beiden Farben, von 1:1 (keiner) bis 21:1 (Schwarz auf Weiß).</translation>
    </message>
    <message>
        <source>AA is the level most rules and laws ask for; AAA is the stricter level, for text read at length; large text is 24 px, or 18.66 px bold, and larger.</source>
        <translation>AA ist die Stufe, die die meisten Regeln und Gesetze verlangen; AAA ist die strengere Stufe, für längere Lesetexte; großer Text ist 24 px oder 18,66 px fett und größer.</translation>
    </message>
    <message>
        <source>APCA, the Accessible Perceptual Contrast Algorithm, gives the lightness contrast Lc as perceived, about 0 to 106, negative for light text on dark: Lc 75 suits body text, 60 other text, 45 large headings.</source>
        <translation>APCA, der Accessible Perceptual Contrast Algorithm, gibt den wahrgenommenen Helligkeitskontrast Lc an, etwa 0 bis 106, negativ für hellen Text auf dunklem Grund: Lc 75 passt für Fließtext, 60 für anderen Text, 45 für große Überschriften.</translation>
    </message>
</context>
<context>
    <name>tonegrid</name>
    <message>
        <source>the WCAG 2.2 contrast ratio and pass marks, and APCA Lc; with a requirement,
      exit status 1 when a pair fails it</source>
        <extracomment>A command&apos;s summary in tonegrid --help; continued lines start with six spaces.</extracomment>
        <translation>das WCAG-2.2-Kontrastverhältnis mit Bewertung und APCA Lc; mit einer Anforderung
      Exit-Status 1, wenn ein Paar sie verfehlt</translation>
    </message>
    <message>
        <source>the mix of two colours, as CSS&apos;s color-mix(in SPACE, A, B P%)</source>
        <translation>die Mischung zweier Farben wie color-mix(in SPACE, A, B P%) in CSS</translation>
    </message>
    <message>
        <source>a gradient of N colours from A to B, ends included, one a line</source>
        <translation>ein Verlauf von N Farben von A bis B, Enden eingeschlossen, eine je Zeile</translation>
    </message>
    <message>
        <source>the colours lighter, darker, more or less saturated or turned, gamut-mapped</source>
        <translation>die Farben heller, dunkler, mehr oder weniger gesättigt oder gedreht, in den Farbraum abgebildet</translation>
    </message>
    <message>
        <source>black or white, whichever contrasts more with the background, and its ratio</source>
        <translation>Schwarz oder Weiß, je nachdem, was stärker zum Hintergrund kontrastiert, und das Verhältnis</translation>
    </message>
    <message>
        <source>the colours as seen with a colour-vision deficiency</source>
        <translation>die Farben, wie sie bei einer Farbsehschwäche erscheinen</translation>
    </message>
    <message>
        <source>the nearest CSS name and the nearest name of a larger list</source>
        <translation>der nächste CSS-Name und der nächste Name einer größeren Liste</translation>
    </message>
    <message>
        <source>the difference of two colours as given (before any gamut mapping): CIEDE2000
      (the default), CIE76 or the OKLab distance</source>
        <translation>der Unterschied zweier Farben wie angegeben (vor jeder Abbildung in den Farbraum): CIEDE2000
      (Vorgabe), CIE76 oder der OKLab-Abstand</translation>
    </message>
    <message>
        <source>palette files converted between gpl, ase, css, json and txt, listed, or checked for contrast and colour-vision conflicts</source>
        <translation>Palettendateien zwischen gpl, ase, css, json und txt umgewandelt, aufgelistet oder auf Kontrast- und Farbsehkonflikte geprüft</translation>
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
        <translation>Aufruf: tonegrid [Optionen] [FARBE...]
       tonegrid BEFEHL [Optionen] ... (siehe Befehle unten)
Gibt aus, was Huebench für jede Farbe zeigt. Eine Farbe ist eine CSS-Farbe:
#rgb, #rrggbb (rrggbb ohne &apos;#&apos;), rgb(), hsl(), hwb(), lab(), lch(),
oklab(), oklch(), color(RAUM ...) oder ein Farbname; eine außerhalb von sRGB
wird in sRGB abgebildet gezeigt. Ohne Farbe und ohne spektrale Option
werden Farben von der Standardeingabe gelesen, eine je Zeile.

Optionen:
  --json            ein JSON-Objekt je Zeile statt eines lesbaren Blocks
  --to FORM         ein CSS-Text je Zeile in FORM: hex, rgb, hsl, hwb, lab,
                    lch, oklab, oklch oder ein color()-Raum: srgb,
                    srgb-linear, display-p3, a98-rgb, prophoto-rgb,
                    rec2020, xyz, xyz-d65, xyz-d50
  --wavelength NM   die Farbe von Licht mit NM Nanometern (380 bis 780)
  --kelvin K        die Farbe eines schwarzen Körpers bei K Kelvin (1000 bis 11000)
  --gamma G         Gamma der spektralen Farben (über 0, höchstens 10;
                    Vorgabe 1)
  -h, --help        dieser Text
  --version         Programm- und Bibliotheksversion

Exit-Status: 0 alle Farben gelesen, 1 manche waren keine Farben, 2 Aufruffehler.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>Option &apos;%1&apos; braucht einen Wert</translation>
    </message>
    <message>
        <source>tonegrid: %1 (see tonegrid %2 --help)
</source>
        <translation>tonegrid: %1 (siehe tonegrid %2 --help)
</translation>
    </message>
    <message>
        <source>not a colour: %1: %2</source>
        <translation>keine Farbe: %1: %2</translation>
    </message>
    <message>
        <source>
Commands (chosen by the first argument):
</source>
        <translation>
Befehle (gewählt durch das erste Argument):
</translation>
    </message>
    <message>
        <source>tonegrid: not a colour: %1: %2
</source>
        <extracomment>%1 is the text read, or &quot;(empty)&quot; for an empty line; %2 says why it is no colour.</extracomment>
        <translation>tonegrid: keine Farbe: %1: %2
</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>tonegrid: %1 (see tonegrid --help)
</source>
        <translation>tonegrid: %1 (siehe tonegrid --help)
</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>above %1 and at most %2</source>
        <translation>über %1 und höchstens %2</translation>
    </message>
    <message>
        <source>option &apos;--to&apos;: &apos;%1&apos; is not a form (%2)</source>
        <translation>Option &apos;--to&apos;: &apos;%1&apos; ist keine Form (%2)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos;: &apos;%2&apos; is not a number %3</source>
        <extracomment>%3 is a range: &quot;380 to 780&quot; or &quot;above 0 and at most 10&quot;.</extracomment>
        <translation>Option &apos;%1&apos;: &apos;%2&apos; ist keine Zahl %3</translation>
    </message>
    <message>
        <source>options &apos;--to&apos; and &apos;--json&apos; do not go together</source>
        <translation>die Optionen &apos;--to&apos; und &apos;--json&apos; passen nicht zusammen</translation>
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
        <translation>Aufruf: tonegrid adjust [--lighten D] [--darken D] [--saturate D] [--desaturate D]
                        [--rotate DEG] [--in oklch|hsl] [--to FORM] [--json] [FARBE...]
Gibt jede Farbe angepasst aus: die Helligkeit um D Prozentpunkte gehoben
oder gesenkt, die Buntheit (in HSL die Sättigung) um D Prozent ihrer
CSS-Skala, der Farbton um DEG Grad gedreht. In OKLCh (der Vorgabe) sind
100 % Helligkeit L 1 und 100 % Buntheit C 0,4; in HSL sind es l und s,
wie hsl() sie schreibt. Ein Ergebnis außerhalb von sRGB wird für seinen
Hex-Code in sRGB abgebildet. Ohne Farbe werden Farben von der
Standardeingabe gelesen, eine je Zeile.

Optionen:
  --lighten D, --darken D        Helligkeit um D heben oder senken (z. B. 10 oder 10%)
  --saturate D, --desaturate D   Buntheit oder Sättigung um D heben oder senken
  --rotate DEG                   den Farbton um DEG Grad drehen
  --in oklch|hsl                 der Raum der Anpassung (Vorgabe oklch)
  --to FORM                      die Form des Ergebnisses (Vorgabe hex)
  --json                         ein JSON-Objekt je Zeile, Koordinaten ungerundet
  -h, --help                     dieser Text

Exit-Status: 0 alle Farben gelesen, 1 manche waren keine Farben, 2 Aufruffehler.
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
        <translation>Aufruf: tonegrid contrast [--json] [--min RATIO | --level AA|AAA [--large] | --apca LC]
                          FOREGROUND BACKGROUND
Gibt das WCAG-2.2-Kontrastverhältnis der beiden Farben aus, ob es jede
Marke erreicht (AA und AAA für normalen und großen Text, 3:1 für
Nicht-Text), und den Helligkeitskontrast Lc von APCA-W3 0.1.9 des
Vordergrunds als Text auf dem Hintergrund (positiv für dunkel auf hell,
negativ für hell auf dunkel). Das Verhältnis wird ungerundet verglichen
und auf zwei Nachkommastellen abgeschnitten gezeigt, sodass 4.478 als
4.47:1 erscheint und 4.5:1 verfehlt. Ohne Farbe ist jede Zeile der
Standardeingabe ein Paar: zwei Farben, getrennt durch Leerraum oder Komma.

Optionen:
  --min RATIO       ein Verhältnis von mindestens RATIO verlangen (z. B. 4.5)
  --level AA|AAA    die WCAG-Marke AA (4.5:1) oder AAA (7:1) für Text verlangen;
  --large           mit --level: für großen Text (3:1 und 4.5:1)
  --apca LC         ein APCA Lc von mindestens LC im Betrag verlangen (z. B. 60)
  --json            ein JSON-Objekt je Zeile, Zahlen ungerundet
  -h, --help        dieser Text

Exit-Status: 0 alle Paare gelesen (und, mit Anforderung, alle bestanden), 1 manche
waren keine Farben oder verfehlten die Anforderung, 2 Aufruffehler.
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
        <translation>Aufruf: tonegrid delta-e [--method 2000|76|ok] [--json] [FARBE FARBE]
Gibt den Unterschied der beiden Farben wie angegeben aus, vor jeder
Abbildung in den Farbraum: CIEDE2000 (die Vorgabe) oder CIE76 in CIELAB
unter D50, oder den euklidischen Abstand in OKLab (ok). Ohne Farben ist
jede Zeile der Standardeingabe ein Paar: zwei Farben, getrennt durch
Leerraum oder Komma.

Optionen:
  --method M        2000, 76 oder ok
  --json            ein JSON-Objekt: a, b, method, delta_e
  -h, --help        dieser Text

Exit-Status: 0 alle Paare gelesen, 1 manche waren keine Farben, 2 Aufruffehler.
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
        <translation>Aufruf: tonegrid mix [--in SPACE] [--hue METHOD] [--amount P] [--to FORM] [--json] [A B]
Gibt die Mischung der Farben A und B aus, wie color-mix() in CSS sie bildet:
&apos;tonegrid mix A B --in SPACE --amount P&apos; ist color-mix(in SPACE, A, B P%).
Eine Farbe außerhalb von sRGB wird mit --to in ihren eigenen Koordinaten
geschrieben und für ihren Hex-Code in sRGB abgebildet. Ohne Farbe ist jede
Zeile der Standardeingabe ein Paar: zwei Farben, getrennt durch Leerraum
oder Komma.

Optionen:
  --in SPACE        srgb, srgb-linear, display-p3, a98-rgb, prophoto-rgb,
                    rec2020, lab, oklab (die Vorgabe), xyz, xyz-d50,
                    xyz-d65, hsl, hwb, lch oder oklch
  --hue METHOD      shorter (die Vorgabe), longer, increasing oder
                    decreasing: der Weg um den Farbtonkreis (nur hsl, hwb,
                    lch und oklch)
  --amount P        der Anteil von B, 0 bis 100 (Prozent; Vorgabe 50)
  --to FORM         die Form des Ergebnisses: hex (die Vorgabe), rgb, hsl,
                    hwb, lab, lch, oklab, oklch oder ein color()-Raum
  --json            ein JSON-Objekt je Zeile, Koordinaten ungerundet
  -h, --help        dieser Text

Exit-Status: 0 alle Paare gelesen, 1 manche waren keine Farben, 2 Aufruffehler.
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
        <translation>Aufruf: tonegrid name [--json] [FARBE...]
Gibt zu jeder Farbe die nächste benannte Farbe aus: unter den 148 CSS-Namen
und unter der Auswahl von etwa 5000 Namen des Pakets color-name-list
(MIT-Lizenz). Am nächsten ist das kleinste ΔEOK (Abstand in OKLab); ein
Name genau dieser Farbe wird als exakt markiert. Ohne Farbe werden Farben
von der Standardeingabe gelesen, eine je Zeile.

Optionen:
  --json            ein JSON-Objekt je Zeile, ΔEOK ungerundet
  -h, --help        dieser Text

Exit-Status: 0 alle Farben gelesen, 1 manche waren keine Farben, 2 Aufruffehler.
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
        <translation>Aufruf: tonegrid palette convert [--from FORMAT] [--to FORMAT] IN OUT
        tonegrid palette show [--from FORMAT] [--json] FILE
        tonegrid palette check [--from FORMAT] [--target TARGET]
                               [--fail-on conflicts|contrast] [--json] FILE
convert liest die Paletten von IN und schreibt sie nach OUT; show listet die
Paletten von FILE und ihre Farben; check gibt für jede Palette den Kontrast
jeder Farbe als Text auf jeder anderen (WCAG-Verhältnis mit der Marke des
Ziels, APCA Lc) und die Paare, die protanes, deuteranes, tritanes oder
achromatisches Sehen kaum unterscheiden kann (deltaEOK unter 0.05
simuliert, mindestens 0.05 bei normalem Sehen). FORMAT ist gpl
(GIMP-Palette), ase (Adobe Swatch Exchange), css (benutzerdefinierte
CSS-Eigenschaften), json (Palettendatei von Huebench) oder txt (eine Farbe
je Zeile); ohne --from oder --to ergibt es sich aus der Dateiendung. &quot;-&quot;
liest die Standardeingabe oder schreibt auf die Standardausgabe und braucht
dann --from oder --to. OUT wird in einem Schritt ersetzt: es bleibt nie
halb geschrieben.

Optionen:
  --from FORMAT     das Format von IN oder FILE
  --to FORMAT       das Format von OUT
  --json            show: die Paletten als JSON-Palettendatei von Huebench;
                    check: ein JSON-Objekt je Palette, Zahlen ungerundet
  --target TARGET   check: aa (4.5:1, die Vorgabe), aa-large (3:1), aaa
                    (7:1), aaa-large (4.5:1) oder ein APCA-|Lc| von lc45,
                    lc60, lc75 oder lc90
  --fail-on WHAT    check: Exit-Status 1, wenn ein Paar schwer zu
                    unterscheiden ist (conflicts) oder wenn ein Farbpaar das
                    Ziel in keiner Richtung erreicht (contrast)
  -h, --help        dieser Text

Exit-Status: 0 erledigt, 1 eine Datei war nicht lesbar oder schreibbar (oder
check fand, was --fail-on nennt), 2 Aufruffehler.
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
        <translation>Aufruf: tonegrid simulate [--json] --deficiency KIND [--severity S] [FARBE...]
Gibt jede Farbe aus, wie sie bei einer Farbsehschwäche aussieht, simuliert
in linearem sRGB mit den Matrizen von Machado, Oliveira und Fernandes (2009);
achroma behält nur die Leuchtdichte. Ohne Farbe werden Farben von der
Standardeingabe gelesen, eine je Zeile.

Optionen:
  --deficiency KIND protan (Rot), deutan (Grün), tritan (Blau) oder
                    achroma (kein Farbsehen); nötig
  --severity S      0 (normales Sehen) bis 1 (der Dichromat; Vorgabe 1),
                    zwischen den veröffentlichten Zehnteln interpoliert
  --json            ein JSON-Objekt je Zeile, die simulierte Farbe als #RRGGBB
  -h, --help        dieser Text

Exit-Status: 0 alle Farben gelesen, 1 manche waren keine Farben, 2 Aufruffehler.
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
        <translation>Aufruf: tonegrid steps [--in SPACE] [--hue METHOD] [--to FORM] [--json] [A B N]
Gibt einen Verlauf von N Farben (2 bis 10000) von A bis B aus, Enden
eingeschlossen, eine je Zeile: Schritt i ist color-mix(in SPACE, A, B P%)
mit P = 100 i / (N - 1). Ohne Operanden ist jede Zeile der Standardeingabe &apos;A B N&apos;.

Optionen:
  --in SPACE        der Raum der Mischung, wie tonegrid mix ihn nimmt
                    (Vorgabe oklab)
  --hue METHOD      shorter (die Vorgabe), longer, increasing oder decreasing
  --to FORM         die Form jeder Farbe (Vorgabe hex)
  --json            ein JSON-Objekt je Farbe, Koordinaten ungerundet
  -h, --help        dieser Text

Exit-Status: 0 alles gelesen, 1 manche waren keine Farben, 2 Aufruffehler.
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
        <translation>Aufruf: tonegrid textcolor [--to FORM] [--json] [BACKGROUND...]
Gibt zu jedem Hintergrund die Textfarbe von beiden, Schwarz oder Weiß, mit
dem höheren WCAG-2.2-Kontrastverhältnis darauf aus (Schwarz bei Gleichstand)
und dieses Verhältnis: &apos;#000000 8.59:1&apos;. Ohne Farbe werden Farben von der
Standardeingabe gelesen, eine je Zeile.

Optionen:
  --to FORM         die Form der Textfarbe (Vorgabe hex)
  --json            ein JSON-Objekt je Zeile, das Verhältnis ungerundet
  -h, --help        dieser Text

Exit-Status: 0 alle Farben gelesen, 1 manche waren keine Farben, 2 Aufruffehler.
</translation>
    </message>
    <message>
        <source>option &apos;%1&apos;: &apos;%2&apos; is not a number</source>
        <translation>Option &apos;%1&apos;: &apos;%2&apos; ist keine Zahl</translation>
    </message>
    <message>
        <source>option &apos;--in&apos;: &apos;%1&apos; is not oklch or hsl</source>
        <translation>Option &apos;--in&apos;: &apos;%1&apos; ist weder oklch noch hsl</translation>
    </message>
    <message>
        <source>option &apos;--min&apos;: &apos;%1&apos; is not a ratio 1 to 21</source>
        <translation>Option &apos;--min&apos;: &apos;%1&apos; ist kein Verhältnis von 1 bis 21</translation>
    </message>
    <message>
        <source>ratio at least %1:1</source>
        <extracomment>A requirement, in &quot;Required: ...&quot;: the ratio given with --min.</extracomment>
        <translation>Verhältnis mindestens %1:1</translation>
    </message>
    <message>
        <source>option &apos;--level&apos;: &apos;%1&apos; is not AA or AAA</source>
        <translation>Option &apos;--level&apos;: &apos;%1&apos; ist weder AA noch AAA</translation>
    </message>
    <message>
        <source>%1 for large text</source>
        <translation>%1 für großen Text</translation>
    </message>
    <message>
        <source>%1 for normal text</source>
        <translation>%1 für normalen Text</translation>
    </message>
    <message>
        <source>option &apos;--large&apos; goes with --level</source>
        <translation>Option &apos;--large&apos; gehört zu --level</translation>
    </message>
    <message>
        <source>option &apos;--apca&apos;: &apos;%1&apos; is not an Lc 0 to 110</source>
        <translation>Option &apos;--apca&apos;: &apos;%1&apos; ist kein Lc von 0 bis 110</translation>
    </message>
    <message>
        <source>APCA Lc at least %1</source>
        <translation>APCA Lc mindestens %1</translation>
    </message>
    <message>
        <source>contrast takes two colours, FOREGROUND and BACKGROUND</source>
        <translation>contrast nimmt zwei Farben, FOREGROUND und BACKGROUND</translation>
    </message>
    <message>
        <source>option &apos;--method&apos;: &apos;%1&apos; is not 2000, 76 or ok</source>
        <translation>Option &apos;--method&apos;: &apos;%1&apos; ist nicht 2000, 76 oder ok</translation>
    </message>
    <message numerus="yes">
        <source>needs two colours, %n given</source>
        <translation>
            <numerusform>braucht zwei Farben, %n angegeben</numerusform>
            <numerusform>braucht zwei Farben, %n angegeben</numerusform>
        </translation>
    </message>
    <message>
        <source>option &apos;--to&apos;: &apos;%1&apos; is not a colour form</source>
        <translation>Option &apos;--to&apos;: &apos;%1&apos; ist keine Farbform</translation>
    </message>
    <message>
        <source>option &apos;--in&apos;: &apos;%1&apos; is not %2</source>
        <translation>Option &apos;--in&apos;: &apos;%1&apos; ist nicht %2</translation>
    </message>
    <message>
        <source>option &apos;--hue&apos;: &apos;%1&apos; is not shorter, longer, increasing or decreasing</source>
        <translation>Option &apos;--hue&apos;: &apos;%1&apos; ist nicht shorter, longer, increasing oder decreasing</translation>
    </message>
    <message>
        <source>option &apos;--hue&apos; needs a space with a hue (--in hsl, hwb, lch or oklch)</source>
        <translation>Option &apos;--hue&apos; braucht einen Raum mit Farbton (--in hsl, hwb, lch oder oklch)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no color-mix() method</source>
        <translation>&apos;%1&apos; ist keine Methode von color-mix()</translation>
    </message>
    <message numerus="yes">
        <source>not a colour pair: %1: expected two colours, found %n</source>
        <translation>
            <numerusform>kein Farbpaar: %1: zwei Farben erwartet, %n gefunden</numerusform>
            <numerusform>kein Farbpaar: %1: zwei Farben erwartet, %n gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>option &apos;--amount&apos;: &apos;%1&apos; is not a percentage 0 to 100</source>
        <translation>Option &apos;--amount&apos;: &apos;%1&apos; ist kein Prozentwert von 0 bis 100</translation>
    </message>
    <message>
        <source>mix takes two colours, A and B</source>
        <translation>mix nimmt zwei Farben, A und B</translation>
    </message>
    <message>
        <source>option &apos;%1&apos;: &apos;%2&apos; is not %3</source>
        <translation>Option &apos;%1&apos;: &apos;%2&apos; ist nicht %3</translation>
    </message>
    <message>
        <source>&apos;-&apos; needs %1 %2</source>
        <translation>&apos;-&apos; braucht %1 %2</translation>
    </message>
    <message>
        <source>cannot tell the format of &apos;%1&apos; from its name; give %2</source>
        <translation>das Format von &apos;%1&apos; ist am Namen nicht zu erkennen; geben Sie %2 an</translation>
    </message>
    <message>
        <source>tonegrid: %1: cannot be read: %2
</source>
        <translation>tonegrid: %1: nicht lesbar: %2
</translation>
    </message>
    <message>
        <source>option &apos;--to&apos; is for convert</source>
        <translation>Option &apos;--to&apos; gehört zu convert</translation>
    </message>
    <message>
        <source>%1 takes one FILE</source>
        <translation>%1 nimmt eine FILE</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is for check</source>
        <translation>Option &apos;%1&apos; gehört zu check</translation>
    </message>
    <message>
        <source>option &apos;--target&apos;: &apos;%1&apos; is not aa, aa-large, aaa, aaa-large, lc45, lc60, lc75 or lc90</source>
        <translation>Option &apos;--target&apos;: &apos;%1&apos; ist nicht aa, aa-large, aaa, aaa-large, lc45, lc60, lc75 oder lc90</translation>
    </message>
    <message>
        <source>option &apos;--fail-on&apos;: &apos;%1&apos; is not conflicts or contrast</source>
        <translation>Option &apos;--fail-on&apos;: &apos;%1&apos; ist weder conflicts noch contrast</translation>
    </message>
    <message>
        <source>option &apos;--json&apos; is for show or check</source>
        <translation>Option &apos;--json&apos; gehört zu show oder check</translation>
    </message>
    <message>
        <source>convert takes IN and OUT</source>
        <translation>convert nimmt IN und OUT</translation>
    </message>
    <message>
        <source>tonegrid: %1: cannot be written: %2
</source>
        <translation>tonegrid: %1: nicht schreibbar: %2
</translation>
    </message>
    <message>
        <source>expected convert, show or check</source>
        <translation>convert, show oder check erwartet</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not convert, show or check</source>
        <translation>&apos;%1&apos; ist nicht convert, show oder check</translation>
    </message>
    <message>
        <source>option &apos;--deficiency&apos; is needed</source>
        <translation>Option &apos;--deficiency&apos; ist nötig</translation>
    </message>
    <message>
        <source>option &apos;--deficiency&apos;: &apos;%1&apos; is not protan, deutan, tritan or achroma</source>
        <translation>Option &apos;--deficiency&apos;: &apos;%1&apos; ist nicht protan, deutan, tritan oder achroma</translation>
    </message>
    <message>
        <source>option &apos;--severity&apos;: &apos;%1&apos; is not a number 0 to 1</source>
        <translation>Option &apos;--severity&apos;: &apos;%1&apos; ist keine Zahl von 0 bis 1</translation>
    </message>
    <message>
        <source>steps takes two colours and a count, A B N</source>
        <translation>steps nimmt zwei Farben und eine Anzahl, A B N</translation>
    </message>
    <message>
        <source>not a count: %1: expected a whole number 2 to 10000</source>
        <translation>keine Anzahl: %1: ganze Zahl von 2 bis 10000 erwartet</translation>
    </message>
    <message>
        <source>N: &apos;%1&apos; is not a whole number 2 to 10000</source>
        <translation>N: &apos;%1&apos; ist keine ganze Zahl von 2 bis 10000</translation>
    </message>
    <message numerus="yes">
        <source>not &apos;A B N&apos;: %1: expected two colours and a count, found %n parts</source>
        <translation>
            <numerusform>nicht &apos;A B N&apos;: %1: zwei Farben und eine Anzahl erwartet, %n Teil gefunden</numerusform>
            <numerusform>nicht &apos;A B N&apos;: %1: zwei Farben und eine Anzahl erwartet, %n Teile gefunden</numerusform>
        </translation>
    </message>
</context>
</TS>
