<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>TColourHistory</name>
    <message>
        <source>Add current colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the current colour to the palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colour %1</source>
        <extracomment>Undo step of a colour change; %1 is the new colour&apos;s hex code.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added %1 to &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TColourTransfer</name>
    <message>
        <source>Not a colour: &quot;%1&quot; (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outside sRGB: &quot;%1&quot; is shown gamut-mapped as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outside sRGB: &quot;%1&quot; is shown gamut-mapped and opaque as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alpha dropped: &quot;%1&quot; is shown opaque as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy as hex</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Huebench shows one colour in eight colour models at once.
Without a display, run it under a virtual X server: xvfb-run huebench</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays the version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picks a colour from the screen without opening the window, prints its hex code and exits (status 1 when cancelled). HUEBENCH_PICKER=portal or x11 chooses the desktop portal or the magnifier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The colour to start with, in any CSS form: #rgb, #rrggbb, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), color-mix(), a relative colour such as oklch(from red l c h) or a CSS colour name (default black; a colour outside sRGB is gamut-mapped, alpha is dropped).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 (see %1 --help)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--pick takes no colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one colour at most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a colour: %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2; to run without a screen, start it under a virtual X server: xvfb-run %1
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TContrastTab</name>
    <message>
        <source>AA normal text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AA large text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAA normal text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAA large text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-text (AA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓ pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✗ fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal text (13 px): the quick brown fox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large text (24 px)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The colour as text on the background. Paste (Ctrl+V) or drop a colour here to make it the background.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Background:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The background: type or paste a colour and press Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap colour and background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The background becomes the colour and the colour the background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick…</source>
        <extracomment>A small button beside the background&apos;s field: pick the background from the screen.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick the background from the screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picks the background from anywhere on the screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WCAG 2.2 contrast ratio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WCAG contrast ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2:1):</source>
        <extracomment>A pass mark&apos;s name and its least ratio: &quot;AA normal text (4.5:1):&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APCA Lc:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APCA lightness contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Target:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What &quot;Make it pass&quot; aims at: a WCAG level or an APCA lightness contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make it pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes the colour&apos;s OKLCH lightness by the least that reaches the target, keeping hue and chroma as far as sRGB allows (Ctrl+Z takes it back)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓ Reaches %1</source>
        <extracomment>The verdict&apos;s first line: whether the chosen target is reached, then the target.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✗ Below %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No lightness of this colour reaches %1 on this background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Make it pass&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy background as hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste as background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick background from screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDisplay</name>
    <message>
        <source>cannot open the X display &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot find the Wayland display &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no display (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGenerateTab</name>
    <message>
        <source>Complementary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analogous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triadic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split-complementary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tetradic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design scale 50㥐</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>harmony</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harmony</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colours whose OKLCH hues are turned from the colour&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harmony:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far analogous and split-complementary hues spread, in degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spread:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tints towards white, shades towards black, tones towards grey, or a design system&apos;s scale 50 to 950 in even OKLCH lightness steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many colours the tints, shades or tones have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blend to colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The colour the blend goes to: type, paste or drop any colour the window takes, or pick it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blend to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick the blend&apos;s colour from the screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picks the colour the blend goes to from anywhere on the screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blend steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many colours the blend has, both ends included</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blend space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The space the colours are mixed in, as CSS color-mix() takes it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which way round the hue circle the blend goes (spaces with a hue only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swatches of the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click (or Enter) to take a colour, drag one out, or right-click to copy it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add all to a new palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the %1&apos;s colours to a new palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy as CSS variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the %1 as CSS variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy as design tokens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the %1 as design tokens (W3C JSON)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blend %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added the palette %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 as CSS variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 as design tokens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy as %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THBForm</name>
    <message>
        <source>Library %1</source>
        <extracomment>About box: the colour library&apos;s version text follows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WWW: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e-mail: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun radiation wavelength in nanometres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature of black body in kelvins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum from 380 to 780 nanometres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black body colours from 1000 to 100000 kelvins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSV colour circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CIE xy chromaticity diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the Qt colour-selection dialog on the current colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 colour %2</source>
        <extracomment>Accessible name of a colour panel: its caption (R, G, RGB, ...), then its hex code.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied %1</source>
        <extracomment>Said by the screen reader after a copy: %1 is the copied text or what it is (&quot;all values&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy as hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy as rgb()</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy as hsl()</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WaveLength</source>
        <extracomment>A page of the model page book, as a screen reader names it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB Panels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSV Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xy coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy hex code to clipboard</source>
        <extracomment>Button of the main window; the text must fit 185 pixels at the default font (the fit test checks).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard color dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens standard Windows color-selection dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit WWW pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit my free download page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Button of the main window (opens the About box); fits 73 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of the main window (closes the window); fits 73 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Slider name on the RGB page; short (about 45 pixels), abbreviate with a full stop as the English does.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brigh.</source>
        <extracomment>&quot;Brightness&quot;, abbreviated to fit about 45 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mag.</source>
        <extracomment>&quot;Magenta&quot;, abbreviated to fit about 45 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satur.</source>
        <extracomment>&quot;Saturation&quot;, abbreviated to fit about 45 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gam.</source>
        <extracomment>&quot;Gamma&quot;, abbreviated to fit about 45 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun radiation wavelength [nm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature of black body [K]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Color coord. </source>
        <extracomment>Frame title over the model choice, &quot;Colour coordinates&quot; abbreviated; keep the spaces on both sides.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radiation coordinates (for displays): Red Blue Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absorbsion coordinates (for printers): Cyan Magenta Yellow (Black)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue Saturation Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color differences nonlinear coordinates (derived from tristimulus luma, blue-luma, red-luma)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chromaticity coordinates and luminance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perceptualy uniform color system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>w.length</source>
        <extracomment>&quot;wavelength&quot; abbreviated; radio button 75 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>temp.</source>
        <extracomment>&quot;temperature&quot; abbreviated; radio button 65 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB red:</source>
        <extracomment>Name of a value on the &quot;Parameters&quot; page; the value starts 116 pixels to the right.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB green:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB blue:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness (Br):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminance (Y):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lightness (L*):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luma (Y&apos;):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML hex:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24-bit Integer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB/CMY Panels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huebench 2 / Color coordinates</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMarsCaption</name>
    <message>
        <source>Close</source>
        <extracomment>Accessible name of a caption button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window menu</source>
        <extracomment>Accessible name of the caption&apos;s icon button, which opens the window menu.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMorePanel</name>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The colour in today&apos;s CSS forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;ntrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The colour as text on a background: WCAG and APCA contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The colour as seen with colour-vision deficiencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The colours you settled on, and your palettes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harmonies, scales and blends made from the colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMoreSwitch</name>
    <message>
        <source>More ▾</source>
        <extracomment>Button that opens the panel under the window; the arrow shows it opens.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Less ▴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour forms, contrast, colour vision and palettes (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 could not be written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPaletteCheckView</name>
    <message>
        <source>Check of &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Target:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What every pair is held against: a WCAG level or an APCA lightness contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contrast of each colour (row) as text on each (column) as background:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pairs that become hard to tell apart (㥎OK of the simulated pair below %1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour-vision conflicts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 and %3 (㥎OK %4; %5 with normal vision)</source>
        <extracomment>A colour-vision conflict: the deficiency, the two colours, ΔEOK as simulated and as seen.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None: every pair stays apart for all four deficiencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the same colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2
Lc %3</source>
        <extracomment>A grid cell: the pass mark, the WCAG ratio, the APCA Lc on a second line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on %2: %3, Lc %4, %5 %6</source>
        <extracomment>A grid cell read out or shown as a tooltip.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reaches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>below</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n ordered pairs reach the target</source>
        <extracomment>The check&apos;s summary: %1 pairs of %n reach the target; the conflicts follow.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>1 colour-vision conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n colour-vision conflicts</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPaletteFiles</name>
    <message>
        <source>GIMP palette</source>
        <extracomment>A kind of palette file in the file dialog&apos;s list of filters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huebench JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette files (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not a palette file (.gpl, .ase, .css, .json or .txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not a palette file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPaletteTab</name>
    <message>
        <source>Check…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast of every pair of the palette&apos;s colours, and the pairs colour-vision deficiencies make hard to tell apart</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPortalRequest</name>
    <message>
        <source>no desktop portal on the session bus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the desktop portal did not answer within %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the session bus went away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the desktop portal refused (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no session bus to reach the desktop portal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the desktop portal left the session bus before it answered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the desktop portal&apos;s answer holds no colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the desktop portal ended the pick without a colour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TScreenGrab</name>
    <message>
        <source>reading the screen needs an X11 session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this screen&apos;s pixel format cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the X server refused to give the screen&apos;s pixels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TScreenPick</name>
    <message>
        <source>huebench: picking cancelled
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>huebench: cannot pick from the screen: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picking cancelled; the colour is unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot pick from the screen: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TScreenPicker</name>
    <message>
        <source>Huebench magnifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program holds the pointer or the keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading the screen needs an X11 session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the pointer&apos;s place cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the pointer cannot be moved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSpacesTab</name>
    <message>
        <source>CSS colour forms of the colour&apos;s bytes read as sRGB, as CSS reads them. Type or paste a colour into a row and press Enter to take it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 as CSS writes it: the colour&apos;s bytes read as sRGB. Type or paste a colour here and press Enter to take it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Its L is CIELAB lightness of sRGB (D50, as CSS has it); the &quot;Parameters&quot; page&apos;s Lightness (L*) is the window&apos;s own model (its linear RGB) and differs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Its L is OKLab lightness (0 to 1), not the &quot;Parameters&quot; page&apos;s L*.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button beside a colour text: copies it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the %1 text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSwatch</name>
    <message>
        <source>%1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text %1 on %2</source>
        <extracomment>Accessible name of a contrast sample: text colour on background colour.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSwatchList</name>
    <message>
        <source>Colour name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUndoList</name>
    <message>
        <source>add %1</source>
        <extracomment>Undo step, shown after &quot;Undo &quot;/&quot;Redo &quot;; %1 is a colour.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>remove %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rename %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new palette &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rename palette &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete palette &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Undo with the step it undoes, e.g. &quot;Undo colour #FF0000&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TValueMenu</name>
    <message>
        <source>Copy</source>
        <extracomment>Context menu item of a value: copies the value.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy all values</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TVisionTab</name>
    <message>
        <source>Protan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deutan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tritan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nearest names — </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Severity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Severity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How strong the deficiency is: 0 % normal vision, 100 % the dichromat (Machado et al. 2009)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal vision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: text on the background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nearest colour names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>The severity slider&apos;s value, in per cent.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text on the background as seen: 㥎OK %1, contrast %2. Hard to tell apart below 㥎OK %3; readable from 4.5:1, large text only from 3:1.</source>
        <extracomment>The figures behind a verdict of the Vision tab, and the thresholds they are held against.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWindowMenu</name>
    <message>
        <source>&amp;Restore</source>
        <extracomment>Window menu item; &amp; marks the mnemonic letter, unique within the menu.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Window menu item; the key that closes follows it after a tab.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>WCAG AA, normal text (4.5:1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WCAG AA, large text (3:1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WCAG AAA, normal text (7:1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WCAG AAA, large text (4.5:1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APCA Lc 45 (large headings)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APCA Lc 60 (content text)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APCA Lc 75 (body text)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APCA Lc 90 (body text, preferred)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readable as body text (AAA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readable as body text (AA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too weak for body text; fine for large headings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too weak for any text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APCA: fine for body text, even at length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APCA: fine for body text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APCA: too weak for body text; fine for other content text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APCA: too weak for body text; fine for large headings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APCA: too weak to read; only for short spot text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APCA: too weak for any text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large text only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Told apart, too weak for text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard to tell apart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2.</source>
        <extracomment>The contrast tab&apos;s verdict: %1 says what WCAG allows, %2 what APCA allows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WCAG, the Web Content Accessibility Guidelines, measure contrast as a ratio of the two colours&apos; luminances, from 1:1 (none) to 21:1 (black on white).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AA is the level most rules and laws ask for; AAA is the stricter level, for text read at length; large text is 24 px, or 18.66 px bold, and larger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APCA, the Accessible Perceptual Contrast Algorithm, gives the lightness contrast Lc as perceived, about 0 to 106, negative for light text on dark: Lc 75 suits body text, 60 other text, 45 large headings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tonegrid</name>
    <message>
        <source>the WCAG 2.2 contrast ratio and pass marks, and APCA Lc; with a requirement,
      exit status 1 when a pair fails it</source>
        <extracomment>A command&apos;s summary in tonegrid --help; continued lines start with six spaces.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the mix of two colours, as CSS&apos;s color-mix(in SPACE, A, B P%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a gradient of N colours from A to B, ends included, one a line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the colours lighter, darker, more or less saturated or turned, gamut-mapped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black or white, whichever contrasts more with the background, and its ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the colours as seen with a colour-vision deficiency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the nearest CSS name and the nearest name of a larger list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the difference of two colours as given (before any gamut mapping): CIEDE2000
      (the default), CIE76 or the OKLab distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>palette files converted between gpl, ase, css, json and txt, listed, or checked for contrast and colour-vision conflicts</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tonegrid: %1 (see tonegrid %2 --help)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a colour: %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Commands (chosen by the first argument):
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tonegrid: not a colour: %1: %2
</source>
        <extracomment>%1 is the text read, or &quot;(empty)&quot; for an empty line; %2 says why it is no colour.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tonegrid: %1 (see tonegrid --help)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>above %1 and at most %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--to&apos;: &apos;%1&apos; is not a form (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;%1&apos;: &apos;%2&apos; is not a number %3</source>
        <extracomment>%3 is a range: &quot;380 to 780&quot; or &quot;above 0 and at most 10&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>options &apos;--to&apos; and &apos;--json&apos; do not go together</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;%1&apos;: &apos;%2&apos; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--in&apos;: &apos;%1&apos; is not oklch or hsl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--min&apos;: &apos;%1&apos; is not a ratio 1 to 21</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ratio at least %1:1</source>
        <extracomment>A requirement, in &quot;Required: ...&quot;: the ratio given with --min.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--level&apos;: &apos;%1&apos; is not AA or AAA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 for large text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 for normal text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--large&apos; goes with --level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--apca&apos;: &apos;%1&apos; is not an Lc 0 to 110</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APCA Lc at least %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>contrast takes two colours, FOREGROUND and BACKGROUND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--method&apos;: &apos;%1&apos; is not 2000, 76 or ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>needs two colours, %n given</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>option &apos;--to&apos;: &apos;%1&apos; is not a colour form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--in&apos;: &apos;%1&apos; is not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--hue&apos;: &apos;%1&apos; is not shorter, longer, increasing or decreasing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--hue&apos; needs a space with a hue (--in hsl, hwb, lch or oklch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no color-mix() method</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>not a colour pair: %1: expected two colours, found %n</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>option &apos;--amount&apos;: &apos;%1&apos; is not a percentage 0 to 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mix takes two colours, A and B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;%1&apos;: &apos;%2&apos; is not %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;-&apos; needs %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot tell the format of &apos;%1&apos; from its name; give %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tonegrid: %1: cannot be read: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--to&apos; is for convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes one FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is for check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--target&apos;: &apos;%1&apos; is not aa, aa-large, aaa, aaa-large, lc45, lc60, lc75 or lc90</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--fail-on&apos;: &apos;%1&apos; is not conflicts or contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--json&apos; is for show or check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>convert takes IN and OUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tonegrid: %1: cannot be written: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected convert, show or check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not convert, show or check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--deficiency&apos; is needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--deficiency&apos;: &apos;%1&apos; is not protan, deutan, tritan or achroma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--severity&apos;: &apos;%1&apos; is not a number 0 to 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>steps takes two colours and a count, A B N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a count: %1: expected a whole number 2 to 10000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N: &apos;%1&apos; is not a whole number 2 to 10000</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>not &apos;A B N&apos;: %1: expected two colours and a count, found %n parts</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
