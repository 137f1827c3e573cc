<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>TColourHistory</name>
    <message>
        <source>Add current colour</source>
        <translation>添加当前颜色</translation>
    </message>
    <message>
        <source>Add the current colour to the palette</source>
        <translation>将当前颜色添加到调色板</translation>
    </message>
    <message>
        <source>colour %1</source>
        <extracomment>Undo step of a colour change; %1 is the new colour&apos;s hex code.</extracomment>
        <translation>颜色 %1</translation>
    </message>
    <message>
        <source>Added %1 to &quot;%2&quot;</source>
        <translation>已将 %1 添加到“%2”</translation>
    </message>
</context>
<context>
    <name>TColourTransfer</name>
    <message>
        <source>Not a colour: &quot;%1&quot; (%2)</source>
        <translation>不是颜色：“%1”（%2）</translation>
    </message>
    <message>
        <source>Outside sRGB: &quot;%1&quot; is shown gamut-mapped as %2</source>
        <translation>超出 sRGB：“%1”经色域映射后显示为 %2</translation>
    </message>
    <message>
        <source>Outside sRGB: &quot;%1&quot; is shown gamut-mapped and opaque as %2</source>
        <translation>超出 sRGB：“%1”经色域映射后以不透明方式显示为 %2</translation>
    </message>
    <message>
        <source>Alpha dropped: &quot;%1&quot; is shown opaque as %2</source>
        <translation>已忽略透明度：“%1”以不透明方式显示为 %2</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Copy as hex</source>
        <translation>复制为十六进制</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Huebench shows one colour in eight colour models at once.
Without a display, run it under a virtual X server: xvfb-run huebench</source>
        <translation>Huebench 同时以八种颜色模型显示一种颜色。
没有显示器时，请在虚拟 X 服务器下运行：xvfb-run huebench</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>显示此帮助。</translation>
    </message>
    <message>
        <source>Displays the version.</source>
        <translation>显示版本信息。</translation>
    </message>
    <message>
        <source>Picks a colour from the screen without opening the window, prints its hex code and exits (status 1 when cancelled). HUEBENCH_PICKER=portal or x11 chooses the desktop portal or the magnifier.</source>
        <translation>不打开窗口，直接从屏幕上拾取一种颜色，输出其十六进制代码后退出（取消时退出状态为 1）。HUEBENCH_PICKER=portal 或 x11 分别选择桌面门户或放大镜。</translation>
    </message>
    <message>
        <source>The colour to start with, in any CSS form: #rgb, #rrggbb, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), color-mix(), a relative colour such as oklch(from red l c h) or a CSS colour name (default black; a colour outside sRGB is gamut-mapped, alpha is dropped).</source>
        <translation>初始颜色，可使用任意 CSS 形式：#rgb、#rrggbb、rgb()、hsl()、hwb()、lab()、lch()、oklab()、oklch()、color()、color-mix()、相对颜色（如 oklch(from red l c h)）或 CSS 颜色名称（默认为黑色；超出 sRGB 的颜色会经色域映射，透明度会被忽略）。</translation>
    </message>
    <message>
        <source>%1: %2 (see %1 --help)
</source>
        <translation>%1: %2（参见 %1 --help）
</translation>
    </message>
    <message>
        <source>--pick takes no colour</source>
        <translation>--pick 不接受颜色参数</translation>
    </message>
    <message>
        <source>one colour at most</source>
        <translation>最多只能指定一种颜色</translation>
    </message>
    <message>
        <source>not a colour: %1: %2</source>
        <translation>不是颜色：%1：%2</translation>
    </message>
    <message>
        <source>%1: %2; to run without a screen, start it under a virtual X server: xvfb-run %1
</source>
        <translation>%1: %2；若要在没有屏幕的环境下运行，请在虚拟 X 服务器下启动：xvfb-run %1
</translation>
    </message>
</context>
<context>
    <name>TContrastTab</name>
    <message>
        <source>AA normal text</source>
        <translation>AA 普通文字</translation>
    </message>
    <message>
        <source>AA large text</source>
        <translation>AA 大号文字</translation>
    </message>
    <message>
        <source>AAA normal text</source>
        <translation>AAA 普通文字</translation>
    </message>
    <message>
        <source>AAA large text</source>
        <translation>AAA 大号文字</translation>
    </message>
    <message>
        <source>Non-text (AA)</source>
        <translation>非文字（AA）</translation>
    </message>
    <message>
        <source>✓ pass</source>
        <translation>✓ 通过</translation>
    </message>
    <message>
        <source>✗ fail</source>
        <translation>✗ 未通过</translation>
    </message>
    <message>
        <source>Normal text (13 px): the quick brown fox</source>
        <translation>普通文字（13 px）：天地玄黄，宇宙洪荒</translation>
    </message>
    <message>
        <source>Large text (24 px)</source>
        <translation>大号文字（24 px）</translation>
    </message>
    <message>
        <source>Contrast sample</source>
        <translation>对比度示例</translation>
    </message>
    <message>
        <source>The colour as text on the background. Paste (Ctrl+V) or drop a colour here to make it the background.</source>
        <translation>以该颜色作为背景上的文字。在此处粘贴（Ctrl+V）或拖放一种颜色，即可将其设为背景。</translation>
    </message>
    <message>
        <source>&amp;Background:</source>
        <translation>背景(&amp;B)：</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>The background: type or paste a colour and press Enter</source>
        <translation>背景：输入或粘贴一种颜色并按 Enter 键</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>交换</translation>
    </message>
    <message>
        <source>Swap colour and background</source>
        <translation>交换颜色和背景</translation>
    </message>
    <message>
        <source>The background becomes the colour and the colour the background</source>
        <translation>背景变为颜色，颜色变为背景</translation>
    </message>
    <message>
        <source>Pick…</source>
        <extracomment>A small button beside the background&apos;s field: pick the background from the screen.</extracomment>
        <translation>拾取…</translation>
    </message>
    <message>
        <source>Pick the background from the screen</source>
        <translation>从屏幕拾取背景</translation>
    </message>
    <message>
        <source>Picks the background from anywhere on the screen</source>
        <translation>从屏幕上的任意位置拾取背景</translation>
    </message>
    <message>
        <source>WCAG 2.2 contrast ratio:</source>
        <translation>WCAG 2.2 对比度：</translation>
    </message>
    <message>
        <source>WCAG contrast ratio</source>
        <translation>WCAG 对比度</translation>
    </message>
    <message>
        <source>%1 (%2:1):</source>
        <extracomment>A pass mark&apos;s name and its least ratio: &quot;AA normal text (4.5:1):&quot;.</extracomment>
        <translation>%1（%2:1）：</translation>
    </message>
    <message>
        <source>APCA Lc:</source>
        <translation>APCA Lc：</translation>
    </message>
    <message>
        <source>APCA lightness contrast</source>
        <translation>APCA 明度对比</translation>
    </message>
    <message>
        <source>&amp;Target:</source>
        <translation>目标(&amp;T)：</translation>
    </message>
    <message>
        <source>What &quot;Make it pass&quot; aims at: a WCAG level or an APCA lightness contrast</source>
        <translation>“使其达标”的目标：WCAG 等级或 APCA 明度对比</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>判定</translation>
    </message>
    <message>
        <source>Make it pass</source>
        <translation>使其达标</translation>
    </message>
    <message>
        <source>Changes the colour&apos;s OKLCH lightness by the least that reaches the target, keeping hue and chroma as far as sRGB allows (Ctrl+Z takes it back)</source>
        <translation>以达到目标所需的最小幅度改变颜色的 OKLCH 明度，并在 sRGB 允许的范围内保持色相和色度（按 Ctrl+Z 可撤销）</translation>
    </message>
    <message>
        <source>✓ Reaches %1</source>
        <extracomment>The verdict&apos;s first line: whether the chosen target is reached, then the target.</extracomment>
        <translation>✓ 达到 %1</translation>
    </message>
    <message>
        <source>✗ Below %1</source>
        <translation>✗ 低于 %1</translation>
    </message>
    <message>
        <source>No lightness of this colour reaches %1 on this background</source>
        <translation>在此背景上，该颜色的任何明度都无法达到 %1</translation>
    </message>
    <message>
        <source>&quot;Make it pass&quot;</source>
        <translation>“使其达标”</translation>
    </message>
    <message>
        <source>all values</source>
        <translation>所有值</translation>
    </message>
    <message>
        <source>Copy background as hex</source>
        <translation>将背景复制为十六进制</translation>
    </message>
    <message>
        <source>Paste as background</source>
        <translation>粘贴为背景</translation>
    </message>
    <message>
        <source>Pick background from screen</source>
        <translation>从屏幕拾取背景</translation>
    </message>
</context>
<context>
    <name>TDisplay</name>
    <message>
        <source>cannot open the X display &apos;%1&apos;</source>
        <translation>无法打开 X 显示 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot find the Wayland display &apos;%1&apos;</source>
        <translation>找不到 Wayland 显示 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no display (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>没有显示（DISPLAY 和 WAYLAND_DISPLAY 均未设置）</translation>
    </message>
</context>
<context>
    <name>TGenerateTab</name>
    <message>
        <source>Complementary</source>
        <translation>互补色</translation>
    </message>
    <message>
        <source>Analogous</source>
        <translation>类似色</translation>
    </message>
    <message>
        <source>Triadic</source>
        <translation>三角色</translation>
    </message>
    <message>
        <source>Split-complementary</source>
        <translation>分裂互补色</translation>
    </message>
    <message>
        <source>Tetradic</source>
        <translation>矩形四色</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>方形四色</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>单色</translation>
    </message>
    <message>
        <source>Tints</source>
        <translation>浅色调</translation>
    </message>
    <message>
        <source>Shades</source>
        <translation>暗色调</translation>
    </message>
    <message>
        <source>Tones</source>
        <translation>灰色调</translation>
    </message>
    <message>
        <source>Design scale 50–950</source>
        <translation>设计色阶 50–950</translation>
    </message>
    <message>
        <source>harmony</source>
        <translation>配色</translation>
    </message>
    <message>
        <source>scale</source>
        <translation>色阶</translation>
    </message>
    <message>
        <source>blend</source>
        <translation>混色</translation>
    </message>
    <message>
        <source>Harmony</source>
        <translation>配色</translation>
    </message>
    <message>
        <source>Colours whose OKLCH hues are turned from the colour&apos;s</source>
        <translation>将该颜色的 OKLCH 色相旋转后得到的颜色</translation>
    </message>
    <message>
        <source>Harmony:</source>
        <translation>配色：</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>展开角度</translation>
    </message>
    <message>
        <source>How far analogous and split-complementary hues spread, in degrees</source>
        <translation>类似色和分裂互补色的色相展开角度（单位：度）</translation>
    </message>
    <message>
        <source>Spread:</source>
        <translation>展开：</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>色阶</translation>
    </message>
    <message>
        <source>Tints towards white, shades towards black, tones towards grey, or a design system&apos;s scale 50 to 950 in even OKLCH lightness steps</source>
        <translation>浅色调趋向白色，暗色调趋向黑色，灰色调趋向灰色；或按均匀的 OKLCH 明度步长生成设计系统的 50 至 950 色阶</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>色阶：</translation>
    </message>
    <message>
        <source>Scale steps</source>
        <translation>色阶步数</translation>
    </message>
    <message>
        <source>How many colours the tints, shades or tones have</source>
        <translation>浅色调、暗色调或灰色调包含的颜色数量</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>步数：</translation>
    </message>
    <message>
        <source>Blend to colour</source>
        <translation>混色目标颜色</translation>
    </message>
    <message>
        <source>The colour the blend goes to: type, paste or drop any colour the window takes, or pick it</source>
        <translation>混色的目标颜色：输入、粘贴或拖放窗口可接受的任意颜色，或从屏幕拾取</translation>
    </message>
    <message>
        <source>Blend to:</source>
        <translation>混合到：</translation>
    </message>
    <message>
        <source>Pick the blend&apos;s colour from the screen</source>
        <translation>从屏幕拾取混色目标颜色</translation>
    </message>
    <message>
        <source>Picks the colour the blend goes to from anywhere on the screen</source>
        <translation>从屏幕上的任意位置拾取混色的目标颜色</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>拾取…</translation>
    </message>
    <message>
        <source>Blend steps</source>
        <translation>混色步数</translation>
    </message>
    <message>
        <source>How many colours the blend has, both ends included</source>
        <translation>混色包含的颜色数量（含两端）</translation>
    </message>
    <message>
        <source>Blend space</source>
        <translation>混色空间</translation>
    </message>
    <message>
        <source>The space the colours are mixed in, as CSS color-mix() takes it</source>
        <translation>混合颜色所用的空间，取值与 CSS color-mix() 相同</translation>
    </message>
    <message>
        <source>In:</source>
        <translation>空间：</translation>
    </message>
    <message>
        <source>Hue method</source>
        <translation>色相插值方法</translation>
    </message>
    <message>
        <source>Which way round the hue circle the blend goes (spaces with a hue only)</source>
        <translation>混色沿色相环行进的方向（仅适用于含色相的空间）</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>色相：</translation>
    </message>
    <message>
        <source>Swatches of the %1</source>
        <translation>%1的色板</translation>
    </message>
    <message>
        <source>Click (or Enter) to take a colour, drag one out, or right-click to copy it</source>
        <translation>单击（或按 Enter 键）选用颜色，拖出颜色，或右击复制颜色</translation>
    </message>
    <message>
        <source>Add all to a new palette</source>
        <translation>全部添加到新调色板</translation>
    </message>
    <message>
        <source>Add the %1&apos;s colours to a new palette</source>
        <translation>将%1的颜色添加到新调色板</translation>
    </message>
    <message>
        <source>Copy as CSS variables</source>
        <translation>复制为 CSS 变量</translation>
    </message>
    <message>
        <source>Copy the %1 as CSS variables</source>
        <translation>将%1复制为 CSS 变量</translation>
    </message>
    <message>
        <source>Copy as design tokens</source>
        <translation>复制为设计令牌</translation>
    </message>
    <message>
        <source>Copy the %1 as design tokens (W3C JSON)</source>
        <translation>将%1复制为设计令牌（W3C JSON）</translation>
    </message>
    <message>
        <source>Design scale</source>
        <translation>设计色阶</translation>
    </message>
    <message>
        <source>Blend %1 to %2</source>
        <translation>混色 %1 至 %2</translation>
    </message>
    <message>
        <source>Added the palette %1</source>
        <translation>已添加调色板 %1</translation>
    </message>
    <message>
        <source>the %1 as CSS variables</source>
        <translation>%1（CSS 变量）</translation>
    </message>
    <message>
        <source>the %1 as design tokens</source>
        <translation>%1（设计令牌）</translation>
    </message>
    <message>
        <source>Copy as %1</source>
        <translation>复制为 %1</translation>
    </message>
</context>
<context>
    <name>THBForm</name>
    <message>
        <source>Library %1</source>
        <extracomment>About box: the colour library&apos;s version text follows.</extracomment>
        <translation>颜色库 %1</translation>
    </message>
    <message>
        <source>WWW: %1</source>
        <translation>网站：%1</translation>
    </message>
    <message>
        <source>e-mail: %1</source>
        <translation>电子邮件：%1</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明亮度</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>品红</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>伽马</translation>
    </message>
    <message>
        <source>Sun radiation wavelength in nanometres</source>
        <translation>太阳辐射波长（纳米）</translation>
    </message>
    <message>
        <source>Temperature of black body in kelvins</source>
        <translation>黑体温度（开尔文）</translation>
    </message>
    <message>
        <source>Spectrum from 380 to 780 nanometres</source>
        <translation>380 至 780 纳米的光谱</translation>
    </message>
    <message>
        <source>Black body colours from 1000 to 100000 kelvins</source>
        <translation>1000 至 100000 开尔文的黑体颜色</translation>
    </message>
    <message>
        <source>HSV colour circle</source>
        <translation>HSV 色环</translation>
    </message>
    <message>
        <source>CIE xy chromaticity diagram</source>
        <translation>CIE xy 色度图</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Opens the Qt colour-selection dialog on the current colour</source>
        <translation>以当前颜色打开 Qt 颜色选择对话框</translation>
    </message>
    <message>
        <source>%1 colour %2</source>
        <extracomment>Accessible name of a colour panel: its caption (R, G, RGB, ...), then its hex code.</extracomment>
        <translation>%1 颜色 %2</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <extracomment>Said by the screen reader after a copy: %1 is the copied text or what it is (&quot;all values&quot;).</extracomment>
        <translation>已复制 %1</translation>
    </message>
    <message>
        <source>Copy as hex</source>
        <translation>复制为十六进制</translation>
    </message>
    <message>
        <source>Copy as rgb()</source>
        <translation>复制为 rgb()</translation>
    </message>
    <message>
        <source>Copy as hsl()</source>
        <translation>复制为 hsl()</translation>
    </message>
    <message>
        <source>all values</source>
        <translation>所有值</translation>
    </message>
    <message>
        <source>WaveLength</source>
        <extracomment>A page of the model page book, as a screen reader names it.</extracomment>
        <translation>波长</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>色温</translation>
    </message>
    <message>
        <source>RGB Panels</source>
        <translation>RGB 面板</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>HSV Circle</source>
        <translation>HSV 色环</translation>
    </message>
    <message>
        <source>xy coordinates</source>
        <translation>xy 坐标</translation>
    </message>
    <message>
        <source>Copy hex code to clipboard</source>
        <extracomment>Button of the main window; the text must fit 185 pixels at the default font (the fit test checks).</extracomment>
        <translation>复制十六进制代码到剪贴板</translation>
    </message>
    <message>
        <source>Standard color dialog</source>
        <translation>标准颜色对话框</translation>
    </message>
    <message>
        <source>Opens standard Windows color-selection dialog</source>
        <translation>打开标准 Windows 颜色选择对话框</translation>
    </message>
    <message>
        <source>Visit WWW pages</source>
        <translation>访问网站</translation>
    </message>
    <message>
        <source>Visit my free download page</source>
        <translation>访问我的免费下载页面</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Button of the main window (opens the About box); fits 73 pixels.</extracomment>
        <translation>关于</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of the main window (closes the window); fits 73 pixels.</extracomment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Slider name on the RGB page; short (about 45 pixels), abbreviate with a full stop as the English does.</extracomment>
        <translation>红</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>Brigh.</source>
        <extracomment>&quot;Brightness&quot;, abbreviated to fit about 45 pixels.</extracomment>
        <translation>明亮度</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Mag.</source>
        <extracomment>&quot;Magenta&quot;, abbreviated to fit about 45 pixels.</extracomment>
        <translation>品红</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Satur.</source>
        <extracomment>&quot;Saturation&quot;, abbreviated to fit about 45 pixels.</extracomment>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>明度</translation>
    </message>
    <message>
        <source>Gam.</source>
        <extracomment>&quot;Gamma&quot;, abbreviated to fit about 45 pixels.</extracomment>
        <translation>伽马</translation>
    </message>
    <message>
        <source>Sun radiation wavelength [nm]</source>
        <translation>太阳辐射波长 [nm]</translation>
    </message>
    <message>
        <source>Temperature of black body [K]</source>
        <translation>黑体温度 [K]</translation>
    </message>
    <message>
        <source> Color coord. </source>
        <extracomment>Frame title over the model choice, &quot;Colour coordinates&quot; abbreviated; keep the spaces on both sides.</extracomment>
        <translation> 颜色坐标 </translation>
    </message>
    <message>
        <source>Radiation coordinates (for displays): Red Blue Green</source>
        <translation>发光坐标（用于显示器）：红 蓝 绿</translation>
    </message>
    <message>
        <source>Absorbsion coordinates (for printers): Cyan Magenta Yellow (Black)</source>
        <translation>吸收坐标（用于打印机）：青 品红 黄（黑）</translation>
    </message>
    <message>
        <source>Hue Saturation Value</source>
        <translation>色相 饱和度 明度</translation>
    </message>
    <message>
        <source>Color differences nonlinear coordinates (derived from tristimulus luma, blue-luma, red-luma)</source>
        <translation>色差非线性坐标（由三刺激值的亮度信号、蓝色差、红色差导出）</translation>
    </message>
    <message>
        <source>Chromaticity coordinates and luminance</source>
        <translation>色度坐标和亮度</translation>
    </message>
    <message>
        <source>Perceptualy uniform color system</source>
        <translation>感知均匀的颜色系统</translation>
    </message>
    <message>
        <source>w.length</source>
        <extracomment>&quot;wavelength&quot; abbreviated; radio button 75 pixels wide.</extracomment>
        <translation>波长</translation>
    </message>
    <message>
        <source>temp.</source>
        <extracomment>&quot;temperature&quot; abbreviated; radio button 65 pixels wide.</extracomment>
        <translation>色温</translation>
    </message>
    <message>
        <source>RGB red:</source>
        <extracomment>Name of a value on the &quot;Parameters&quot; page; the value starts 116 pixels to the right.</extracomment>
        <translation>RGB 红：</translation>
    </message>
    <message>
        <source>RGB green:</source>
        <translation>RGB 绿：</translation>
    </message>
    <message>
        <source>RGB blue:</source>
        <translation>RGB 蓝：</translation>
    </message>
    <message>
        <source>Brightness (Br):</source>
        <translation>明亮度 (Br)：</translation>
    </message>
    <message>
        <source>Luminance (Y):</source>
        <translation>亮度 (Y)：</translation>
    </message>
    <message>
        <source>Lightness (L*):</source>
        <translation>明度 (L*)：</translation>
    </message>
    <message>
        <source>Luma (Y&apos;):</source>
        <translation>亮度信号 (Y&apos;)：</translation>
    </message>
    <message>
        <source>HTML hex:</source>
        <translation>HTML 十六进制：</translation>
    </message>
    <message>
        <source>24-bit Integer:</source>
        <translation>24 位整数：</translation>
    </message>
    <message>
        <source>RGB/CMY Panels</source>
        <translation>RGB/CMY 面板</translation>
    </message>
    <message>
        <source>Huebench 2 / Color coordinates</source>
        <translation>Huebench 2 / 颜色坐标</translation>
    </message>
</context>
<context>
    <name>TMarsCaption</name>
    <message>
        <source>Close</source>
        <extracomment>Accessible name of a caption button.</extracomment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Window menu</source>
        <extracomment>Accessible name of the caption&apos;s icon button, which opens the window menu.</extracomment>
        <translation>窗口菜单</translation>
    </message>
</context>
<context>
    <name>TMorePanel</name>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>&amp;Spaces</source>
        <translation>色彩空间(&amp;S)</translation>
    </message>
    <message>
        <source>The colour in today&apos;s CSS forms</source>
        <translation>以当今各种 CSS 形式表示的颜色</translation>
    </message>
    <message>
        <source>Co&amp;ntrast</source>
        <translation>对比度(&amp;N)</translation>
    </message>
    <message>
        <source>The colour as text on a background: WCAG and APCA contrast</source>
        <translation>该颜色作为背景上的文字：WCAG 和 APCA 对比度</translation>
    </message>
    <message>
        <source>&amp;Vision</source>
        <translation>视觉(&amp;V)</translation>
    </message>
    <message>
        <source>The colour as seen with colour-vision deficiencies</source>
        <translation>色觉缺陷者眼中的该颜色</translation>
    </message>
    <message>
        <source>&amp;Palette</source>
        <translation>调色板(&amp;P)</translation>
    </message>
    <message>
        <source>The colours you settled on, and your palettes</source>
        <translation>您选定的颜色以及您的调色板</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>生成(&amp;G)</translation>
    </message>
    <message>
        <source>Harmonies, scales and blends made from the colour</source>
        <translation>由该颜色生成的配色、色阶和混色</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>拾取…</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>从屏幕拾取</translation>
    </message>
</context>
<context>
    <name>TMoreSwitch</name>
    <message>
        <source>More ▾</source>
        <extracomment>Button that opens the panel under the window; the arrow shows it opens.</extracomment>
        <translation>更多 ▾</translation>
    </message>
    <message>
        <source>Less ▴</source>
        <translation>收起 ▴</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Colour forms, contrast, colour vision and palettes (%1)</source>
        <translation>颜色形式、对比度、色觉和调色板（%1）</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>收起</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written</source>
        <translation>无法写入设置文件 %1</translation>
    </message>
</context>
<context>
    <name>TPaletteCheckView</name>
    <message>
        <source>Check of &quot;%1&quot;</source>
        <translation>检查“%1”</translation>
    </message>
    <message>
        <source>&amp;Target:</source>
        <translation>目标(&amp;T)：</translation>
    </message>
    <message>
        <source>What every pair is held against: a WCAG level or an APCA lightness contrast</source>
        <translation>衡量每对颜色的标准：WCAG 等级或 APCA 明度对比</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>&amp;Contrast of each colour (row) as text on each (column) as background:</source>
        <translation>每种颜色（行）作为文字、每种颜色（列）作为背景时的对比度(&amp;C)：</translation>
    </message>
    <message>
        <source>Contrast grid</source>
        <translation>对比度网格</translation>
    </message>
    <message>
        <source>Pairs that become hard to tell apart (ΔEOK of the simulated pair below %1):</source>
        <translation>变得难以区分的颜色对（模拟后的 ΔEOK 低于 %1）：</translation>
    </message>
    <message>
        <source>Colour-vision conflicts</source>
        <translation>色觉冲突</translation>
    </message>
    <message>
        <source>%1: %2 and %3 (ΔEOK %4; %5 with normal vision)</source>
        <extracomment>A colour-vision conflict: the deficiency, the two colours, ΔEOK as simulated and as seen.</extracomment>
        <translation>%1：%2 和 %3（ΔEOK %4；正常视觉下为 %5）</translation>
    </message>
    <message>
        <source>None: every pair stays apart for all four deficiencies</source>
        <translation>无：在全部四种色觉缺陷下，每对颜色都能区分</translation>
    </message>
    <message>
        <source>the same colour</source>
        <translation>相同颜色</translation>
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
        <translation>%1 在 %2 上：%3，Lc %4，%5 %6</translation>
    </message>
    <message>
        <source>reaches</source>
        <translation>达到</translation>
    </message>
    <message>
        <source>below</source>
        <translation>低于</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n ordered pairs reach the target</source>
        <extracomment>The check&apos;s summary: %1 pairs of %n reach the target; the conflicts follow.</extracomment>
        <translation>
            <numerusform>%n 个有序颜色对中有 %1 个达到目标</numerusform>
        </translation>
    </message>
    <message>
        <source>1 colour-vision conflict</source>
        <translation>1 处色觉冲突</translation>
    </message>
    <message numerus="yes">
        <source>%n colour-vision conflicts</source>
        <translation>
            <numerusform>%n 处色觉冲突</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPaletteFiles</name>
    <message>
        <source>GIMP palette</source>
        <extracomment>A kind of palette file in the file dialog&apos;s list of filters.</extracomment>
        <translation>GIMP 调色板</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>CSS 自定义属性</translation>
    </message>
    <message>
        <source>Huebench JSON</source>
        <translation>Huebench JSON</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>纯文本</translation>
    </message>
    <message>
        <source>Palette files (%1)</source>
        <translation>调色板文件 (%1)</translation>
    </message>
    <message>
        <source>%1: not a palette file (.gpl, .ase, .css, .json or .txt)</source>
        <translation>%1：不是调色板文件（.gpl、.ase、.css、.json 或 .txt）</translation>
    </message>
    <message>
        <source>%1: not a palette file name</source>
        <translation>%1：不是调色板文件名</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>TPaletteTab</name>
    <message>
        <source>Check…</source>
        <translation>检查…</translation>
    </message>
    <message>
        <source>Check palette</source>
        <translation>检查调色板</translation>
    </message>
    <message>
        <source>Contrast of every pair of the palette&apos;s colours, and the pairs colour-vision deficiencies make hard to tell apart</source>
        <translation>调色板中每对颜色的对比度，以及在色觉缺陷下难以区分的颜色对</translation>
    </message>
</context>
<context>
    <name>TPortalRequest</name>
    <message>
        <source>no desktop portal on the session bus</source>
        <translation>会话总线上没有桌面门户</translation>
    </message>
    <message>
        <source>the desktop portal did not answer within %1 s</source>
        <translation>桌面门户在 %1 秒内未响应</translation>
    </message>
    <message>
        <source>the session bus went away</source>
        <translation>会话总线已断开</translation>
    </message>
    <message>
        <source>the desktop portal refused (%1)</source>
        <translation>桌面门户拒绝了请求（%1）</translation>
    </message>
    <message>
        <source>no session bus to reach the desktop portal</source>
        <translation>没有可用于连接桌面门户的会话总线</translation>
    </message>
    <message>
        <source>the desktop portal left the session bus before it answered</source>
        <translation>桌面门户在响应之前离开了会话总线</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s answer holds no colour</source>
        <translation>桌面门户的响应中没有颜色</translation>
    </message>
    <message>
        <source>the desktop portal ended the pick without a colour</source>
        <translation>桌面门户结束了拾取，但未返回颜色</translation>
    </message>
</context>
<context>
    <name>TScreenGrab</name>
    <message>
        <source>reading the screen needs an X11 session</source>
        <translation>读取屏幕需要 X11 会话</translation>
    </message>
    <message>
        <source>this screen&apos;s pixel format cannot be read</source>
        <translation>无法读取此屏幕的像素格式</translation>
    </message>
    <message>
        <source>the X server refused to give the screen&apos;s pixels</source>
        <translation>X 服务器拒绝提供屏幕像素</translation>
    </message>
</context>
<context>
    <name>TScreenPick</name>
    <message>
        <source>huebench: picking cancelled
</source>
        <translation>huebench: 已取消拾取
</translation>
    </message>
    <message>
        <source>huebench: cannot pick from the screen: %1
</source>
        <translation>huebench: 无法从屏幕拾取：%1
</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>从屏幕拾取</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>从屏幕拾取颜色</translation>
    </message>
    <message>
        <source>Picking cancelled; the colour is unchanged</source>
        <translation>已取消拾取；颜色未改变</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: %1</source>
        <translation>无法从屏幕拾取：%1</translation>
    </message>
</context>
<context>
    <name>TScreenPicker</name>
    <message>
        <source>Huebench magnifier</source>
        <translation>Huebench 放大镜</translation>
    </message>
    <message>
        <source>Magnifier</source>
        <translation>放大镜</translation>
    </message>
    <message>
        <source>another program holds the pointer or the keyboard</source>
        <translation>另一个程序占用了指针或键盘</translation>
    </message>
    <message>
        <source>reading the screen needs an X11 session</source>
        <translation>读取屏幕需要 X11 会话</translation>
    </message>
    <message>
        <source>the pointer&apos;s place cannot be read</source>
        <translation>无法读取指针位置</translation>
    </message>
    <message>
        <source>the pointer cannot be moved</source>
        <translation>无法移动指针</translation>
    </message>
</context>
<context>
    <name>TSpacesTab</name>
    <message>
        <source>CSS colour forms of the colour&apos;s bytes read as sRGB, as CSS reads them. Type or paste a colour into a row and press Enter to take it.</source>
        <translation>将颜色的字节按 sRGB 解读（与 CSS 的解读方式相同）所得的各种 CSS 颜色形式。在某一行中输入或粘贴颜色并按 Enter 键即可采用。</translation>
    </message>
    <message>
        <source>%1 as CSS writes it: the colour&apos;s bytes read as sRGB. Type or paste a colour here and press Enter to take it.</source>
        <translation>CSS 写法的 %1：颜色的字节按 sRGB 解读。在此处输入或粘贴颜色并按 Enter 键即可采用。</translation>
    </message>
    <message>
        <source>
Its L is CIELAB lightness of sRGB (D50, as CSS has it); the &quot;Parameters&quot; page&apos;s Lightness (L*) is the window&apos;s own model (its linear RGB) and differs.</source>
        <translation>
其中 L 是 sRGB 的 CIELAB 明度（D50，与 CSS 相同）；“参数”页中的明度 (L*) 来自窗口自身的模型（其线性 RGB），两者不同。</translation>
    </message>
    <message>
        <source>
Its L is OKLab lightness (0 to 1), not the &quot;Parameters&quot; page&apos;s L*.</source>
        <translation>
其中 L 是 OKLab 明度（0 至 1），而不是“参数”页中的 L*。</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button beside a colour text: copies it.</extracomment>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>复制 %1</translation>
    </message>
    <message>
        <source>Copy the %1 text</source>
        <translation>复制 %1 文本</translation>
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
        <translation>%2 背景上的文字 %1</translation>
    </message>
</context>
<context>
    <name>TSwatchList</name>
    <message>
        <source>Colour name</source>
        <translation>颜色名称</translation>
    </message>
</context>
<context>
    <name>TUndoList</name>
    <message>
        <source>add %1</source>
        <extracomment>Undo step, shown after &quot;Undo &quot;/&quot;Redo &quot;; %1 is a colour.</extracomment>
        <translation>添加 %1</translation>
    </message>
    <message>
        <source>remove %1</source>
        <translation>移除 %1</translation>
    </message>
    <message>
        <source>move %1</source>
        <translation>移动 %1</translation>
    </message>
    <message>
        <source>rename %1</source>
        <translation>重命名 %1</translation>
    </message>
    <message>
        <source>new palette &quot;%1&quot;</source>
        <translation>新建调色板“%1”</translation>
    </message>
    <message>
        <source>rename palette &quot;%1&quot;</source>
        <translation>重命名调色板“%1”</translation>
    </message>
    <message>
        <source>delete palette &quot;%1&quot;</source>
        <translation>删除调色板“%1”</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Undo with the step it undoes, e.g. &quot;Undo colour #FF0000&quot;.</extracomment>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>撤销 %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>重做 %1</translation>
    </message>
</context>
<context>
    <name>TValueMenu</name>
    <message>
        <source>Copy</source>
        <extracomment>Context menu item of a value: copies the value.</extracomment>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy all values</source>
        <translation>复制所有值</translation>
    </message>
</context>
<context>
    <name>TVisionTab</name>
    <message>
        <source>Protan</source>
        <translation>红色觉异常</translation>
    </message>
    <message>
        <source>Deutan</source>
        <translation>绿色觉异常</translation>
    </message>
    <message>
        <source>Tritan</source>
        <translation>蓝色觉异常</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>全色盲</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>示例文字</translation>
    </message>
    <message>
        <source>Nearest names — </source>
        <translation>最接近的名称 — </translation>
    </message>
    <message>
        <source>&amp;Severity:</source>
        <translation>严重程度(&amp;S)：</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>严重程度</translation>
    </message>
    <message>
        <source>How strong the deficiency is: 0 % normal vision, 100 % the dichromat (Machado et al. 2009)</source>
        <translation>色觉缺陷的程度：0 % 为正常视觉，100 % 为二色视者（Machado 等，2009）</translation>
    </message>
    <message>
        <source>Normal vision</source>
        <translation>正常视觉</translation>
    </message>
    <message>
        <source>%1: text on the background</source>
        <translation>%1：背景上的文字</translation>
    </message>
    <message>
        <source>Nearest colour names</source>
        <translation>最接近的颜色名称</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>The severity slider&apos;s value, in per cent.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Text on the background as seen: ΔEOK %1, contrast %2. Hard to tell apart below ΔEOK %3; readable from 4.5:1, large text only from 3:1.</source>
        <extracomment>The figures behind a verdict of the Vision tab, and the thresholds they are held against.</extracomment>
        <translation>所见的背景上文字：ΔEOK %1，对比度 %2。ΔEOK 低于 %3 时难以区分；对比度达到 4.5:1 即可阅读，达到 3:1 仅适用于大号文字。</translation>
    </message>
</context>
<context>
    <name>TWindowMenu</name>
    <message>
        <source>&amp;Restore</source>
        <extracomment>Window menu item; &amp; marks the mnemonic letter, unique within the menu.</extracomment>
        <translation>还原(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>移动(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>大小(&amp;S)</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>最小化(&amp;N)</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>最大化(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Window menu item; the key that closes follows it after a tab.</extracomment>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>WCAG AA, normal text (4.5:1)</source>
        <translation>WCAG AA，普通文字（4.5:1）</translation>
    </message>
    <message>
        <source>WCAG AA, large text (3:1)</source>
        <translation>WCAG AA，大号文字（3:1）</translation>
    </message>
    <message>
        <source>WCAG AAA, normal text (7:1)</source>
        <translation>WCAG AAA，普通文字（7:1）</translation>
    </message>
    <message>
        <source>WCAG AAA, large text (4.5:1)</source>
        <translation>WCAG AAA，大号文字（4.5:1）</translation>
    </message>
    <message>
        <source>APCA Lc 45 (large headings)</source>
        <translation>APCA Lc 45（大标题）</translation>
    </message>
    <message>
        <source>APCA Lc 60 (content text)</source>
        <translation>APCA Lc 60（内容文字）</translation>
    </message>
    <message>
        <source>APCA Lc 75 (body text)</source>
        <translation>APCA Lc 75（正文）</translation>
    </message>
    <message>
        <source>APCA Lc 90 (body text, preferred)</source>
        <translation>APCA Lc 90（正文，推荐）</translation>
    </message>
    <message>
        <source>Readable as body text (AAA)</source>
        <translation>可用作正文（AAA）</translation>
    </message>
    <message>
        <source>Readable as body text (AA)</source>
        <translation>可用作正文（AA）</translation>
    </message>
    <message>
        <source>Too weak for body text; fine for large headings</source>
        <translation>不足以用作正文；可用于大标题</translation>
    </message>
    <message>
        <source>Too weak for any text</source>
        <translation>不足以用于任何文字</translation>
    </message>
    <message>
        <source>APCA: fine for body text, even at length</source>
        <translation>APCA：适合正文，长篇阅读亦可</translation>
    </message>
    <message>
        <source>APCA: fine for body text</source>
        <translation>APCA：适合正文</translation>
    </message>
    <message>
        <source>APCA: too weak for body text; fine for other content text</source>
        <translation>APCA：不足以用作正文；可用于其他内容文字</translation>
    </message>
    <message>
        <source>APCA: too weak for body text; fine for large headings</source>
        <translation>APCA：不足以用作正文；可用于大标题</translation>
    </message>
    <message>
        <source>APCA: too weak to read; only for short spot text</source>
        <translation>APCA：不足以阅读；仅适用于简短的点缀文字</translation>
    </message>
    <message>
        <source>APCA: too weak for any text</source>
        <translation>APCA：不足以用于任何文字</translation>
    </message>
    <message>
        <source>Readable</source>
        <translation>可阅读</translation>
    </message>
    <message>
        <source>Large text only</source>
        <translation>仅限大号文字</translation>
    </message>
    <message>
        <source>Told apart, too weak for text</source>
        <translation>可区分，但不足以用于文字</translation>
    </message>
    <message>
        <source>Hard to tell apart</source>
        <translation>难以区分</translation>
    </message>
    <message>
        <source>Contrast target</source>
        <translation>对比度目标</translation>
    </message>
    <message>
        <source>%1. %2.</source>
        <extracomment>The contrast tab&apos;s verdict: %1 says what WCAG allows, %2 what APCA allows.</extracomment>
        <translation>%1。%2。</translation>
    </message>
    <message>
        <source>WCAG, the Web Content Accessibility Guidelines, measure contrast as a ratio of the two colours&apos; luminances, from 1:1 (none) to 21:1 (black on white).</source>
        <translation>WCAG（Web 内容无障碍指南）以两种颜色的亮度之比衡量对比度，范围从 1:1（无对比）到 21:1（白底黑字）。</translation>
    </message>
    <message>
        <source>AA is the level most rules and laws ask for; AAA is the stricter level, for text read at length; large text is 24 px, or 18.66 px bold, and larger.</source>
        <translation>AA 是大多数规范和法律要求的等级；AAA 是更严格的等级，适用于需要长时间阅读的文字；大号文字指 24 px 或 18.66 px 粗体及以上的文字。</translation>
    </message>
    <message>
        <source>APCA, the Accessible Perceptual Contrast Algorithm, gives the lightness contrast Lc as perceived, about 0 to 106, negative for light text on dark: Lc 75 suits body text, 60 other text, 45 large headings.</source>
        <translation>APCA（无障碍感知对比度算法）给出感知上的明度对比 Lc，范围约为 0 至 106，深色背景上的浅色文字为负值：Lc 75 适合正文，60 适合其他文字，45 适合大标题。</translation>
    </message>
</context>
<context>
    <name>tonegrid</name>
    <message>
        <source>the WCAG 2.2 contrast ratio and pass marks, and APCA Lc; with a requirement,
      exit status 1 when a pair fails it</source>
        <extracomment>A command&apos;s summary in tonegrid --help; continued lines start with six spaces.</extracomment>
        <translation>WCAG 2.2 对比度及各项标准的达标情况，以及 APCA Lc；指定要求时，
      若有颜色对未满足要求，则退出状态为 1</translation>
    </message>
    <message>
        <source>the mix of two colours, as CSS&apos;s color-mix(in SPACE, A, B P%)</source>
        <translation>两种颜色的混合，同 CSS 的 color-mix(in SPACE, A, B P%)</translation>
    </message>
    <message>
        <source>a gradient of N colours from A to B, ends included, one a line</source>
        <translation>从 A 到 B 的 N 种颜色的渐变（含两端），每行一种</translation>
    </message>
    <message>
        <source>the colours lighter, darker, more or less saturated or turned, gamut-mapped</source>
        <translation>调亮、调暗、增减饱和度或旋转色相后的颜色，经色域映射</translation>
    </message>
    <message>
        <source>black or white, whichever contrasts more with the background, and its ratio</source>
        <translation>黑色与白色中与背景对比度较高者，及其对比度</translation>
    </message>
    <message>
        <source>the colours as seen with a colour-vision deficiency</source>
        <translation>色觉缺陷者眼中的颜色</translation>
    </message>
    <message>
        <source>the nearest CSS name and the nearest name of a larger list</source>
        <translation>最接近的 CSS 名称，以及更大名称列表中最接近的名称</translation>
    </message>
    <message>
        <source>the difference of two colours as given (before any gamut mapping): CIEDE2000
      (the default), CIE76 or the OKLab distance</source>
        <translation>两种给定颜色的色差（在任何色域映射之前）：CIEDE2000
      （默认）、CIE76 或 OKLab 距离</translation>
    </message>
    <message>
        <source>palette files converted between gpl, ase, css, json and txt, listed, or checked for contrast and colour-vision conflicts</source>
        <translation>在 gpl、ase、css、json 和 txt 之间转换调色板文件、列出其内容，或检查对比度和色觉冲突</translation>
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
        <translation>用法：tonegrid [选项] [COLOUR...]
      tonegrid COMMAND [选项] ...（参见下方的“命令”）
输出 Huebench 为每种颜色显示的内容。颜色为 CSS 颜色：#rgb、#rrggbb
（或不带 &apos;#&apos; 的 rrggbb）、rgb()、hsl()、hwb()、lab()、lch()、oklab()、
oklch()、color(SPACE ...) 或颜色名称；超出 sRGB 的颜色经色域映射
后显示。未给出颜色且未使用光谱选项时，从标准输入读取颜色，每行一种。

选项：
  --json            每行输出一个 JSON 对象，而不是易读的文本块
  --to FORM         每行输出一个 FORM 形式的 CSS 文本：hex、rgb、hsl、
                    hwb、lab、lch、oklab、oklch，或 color() 空间：
                    srgb、srgb-linear、display-p3、a98-rgb、prophoto-rgb、
                    rec2020、xyz、xyz-d65、xyz-d50
  --wavelength NM   波长为 NM 纳米（380 至 780）的光的颜色
  --kelvin K        温度为 K 开尔文（1000 至 11000）的黑体的颜色
  --gamma G         光谱颜色的伽马值（大于 0，最大为 10；
                    默认为 1）
  -h, --help        显示此帮助
  --version         显示程序和库的版本

退出状态：0 所有颜色均已读取，1 部分输入不是颜色，2 用法错误。
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>选项 &apos;%1&apos; 需要一个值</translation>
    </message>
    <message>
        <source>tonegrid: %1 (see tonegrid %2 --help)
</source>
        <translation>tonegrid: %1（参见 tonegrid %2 --help）
</translation>
    </message>
    <message>
        <source>not a colour: %1: %2</source>
        <translation>不是颜色：%1：%2</translation>
    </message>
    <message>
        <source>
Commands (chosen by the first argument):
</source>
        <translation>
命令（由第一个参数选择）：
</translation>
    </message>
    <message>
        <source>tonegrid: not a colour: %1: %2
</source>
        <extracomment>%1 is the text read, or &quot;(empty)&quot; for an empty line; %2 says why it is no colour.</extracomment>
        <translation>tonegrid: 不是颜色：%1：%2
</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>（空）</translation>
    </message>
    <message>
        <source>tonegrid: %1 (see tonegrid --help)
</source>
        <translation>tonegrid: %1（参见 tonegrid --help）
</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>above %1 and at most %2</source>
        <translation>大于 %1 且不超过 %2</translation>
    </message>
    <message>
        <source>option &apos;--to&apos;: &apos;%1&apos; is not a form (%2)</source>
        <translation>选项 &apos;--to&apos;：&apos;%1&apos; 不是有效的形式（%2）</translation>
    </message>
    <message>
        <source>option &apos;%1&apos;: &apos;%2&apos; is not a number %3</source>
        <extracomment>%3 is a range: &quot;380 to 780&quot; or &quot;above 0 and at most 10&quot;.</extracomment>
        <translation>选项 &apos;%1&apos;：&apos;%2&apos; 不是 %3 的数字</translation>
    </message>
    <message>
        <source>options &apos;--to&apos; and &apos;--json&apos; do not go together</source>
        <translation>选项 &apos;--to&apos; 和 &apos;--json&apos; 不能同时使用</translation>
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
        <translation>用法：tonegrid adjust [--lighten D] [--darken D] [--saturate D] [--desaturate D]
                      [--rotate DEG] [--in oklch|hsl] [--to FORM] [--json] [COLOUR...]
输出调整后的每种颜色：明度升高或降低 D 个百分点，色度（HSL 中为饱和度）
按其 CSS 标度的 D% 增减，色相旋转 DEG 度。在 OKLCh（默认）中，100% 明度
为 L 1，100% 色度为 C 0.4；在 HSL 中，二者即 hsl() 写法中的 l 和 s。
超出 sRGB 的结果在给出十六进制代码时经色域映射。未给出颜色时，
从标准输入读取颜色，每行一种。

选项：
  --lighten D, --darken D        明度升高或降低 D（如 10 或 10%）
  --saturate D, --desaturate D   色度或饱和度增减 D
  --rotate DEG                   色相旋转 DEG 度
  --in oklch|hsl                 进行调整的空间（默认为 oklch）
  --to FORM                      结果的形式（默认为 hex）
  --json                         每行输出一个 JSON 对象，坐标不取整
  -h, --help                     显示此帮助

退出状态：0 所有颜色均已读取，1 部分输入不是颜色，2 用法错误。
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
        <translation>用法：tonegrid contrast [--json] [--min RATIO | --level AA|AAA [--large] | --apca LC]
                        FOREGROUND BACKGROUND
输出两种颜色的 WCAG 2.2 对比度、是否达到各项标准（普通文字和大号文字的
AA 与 AAA，非文字为 3:1），以及前景作为文字在背景上时 APCA-W3 0.1.9 的
明度对比 Lc（浅底深字为正，深底浅字为负）。对比度以未取整的值比较，
显示时截断为两位小数，因此 4.478 显示为 4.47:1，且未达到 4.5:1。
未给出颜色时，标准输入的每一行为一对颜色：两种颜色以空白或逗号分隔。

选项：
  --min RATIO       要求对比度至少为 RATIO（如 4.5）
  --level AA|AAA    要求文字达到 WCAG 的 AA（4.5:1）或 AAA（7:1）标准；
  --large           与 --level 一起使用：针对大号文字（3:1 和 4.5:1）
  --apca LC         要求 APCA Lc 的绝对值至少为 LC（如 60）
  --json            每行输出一个 JSON 对象，数值不取整
  -h, --help        显示此帮助

退出状态：0 所有颜色对均已读取（且指定要求时全部达标），1 部分输入
不是颜色或未满足要求，2 用法错误。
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
        <translation>用法：tonegrid delta-e [--method 2000|76|ok] [--json] [COLOUR COLOUR]
输出两种给定颜色在任何色域映射之前的色差：D50 下 CIELAB 中的
CIEDE2000（默认）或 CIE76，或 OKLab 中的欧氏距离（ok）。未给出颜色时，
标准输入的每一行为一对颜色：两种颜色以空白或逗号分隔。

选项：
  --method M        2000、76 或 ok
  --json            输出一个 JSON 对象：a、b、method、delta_e
  -h, --help        显示此帮助

退出状态：0 所有颜色对均已读取，1 部分输入不是颜色，2 用法错误。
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
        <translation>用法：tonegrid mix [--in SPACE] [--hue METHOD] [--amount P] [--to FORM] [--json] [A B]
按 CSS color-mix() 的方式输出颜色 A 与 B 的混合：
&apos;tonegrid mix A B --in SPACE --amount P&apos; 即 color-mix(in SPACE, A, B P%)。
超出 sRGB 的颜色由 --to 以其自身坐标写出，给出十六进制代码时经色域
映射。未给出颜色时，标准输入的每一行为一对颜色：两种颜色以空白或
逗号分隔。

选项：
  --in SPACE        srgb、srgb-linear、display-p3、a98-rgb、prophoto-rgb、
                    rec2020、lab、oklab（默认）、xyz、xyz-d50、
                    xyz-d65、hsl、hwb、lch 或 oklch
  --hue METHOD      shorter（默认）、longer、increasing 或
                    decreasing：沿色相环行进的方式（仅限 hsl、hwb、
                    lch 和 oklch）
  --amount P        B 所占的比例，0 至 100（百分比；默认为 50）
  --to FORM         结果的形式：hex（默认）、rgb、hsl、hwb、lab、lch、
                    oklab、oklch 或 color() 空间
  --json            每行输出一个 JSON 对象，坐标不取整
  -h, --help        显示此帮助

退出状态：0 所有颜色对均已读取，1 部分输入不是颜色，2 用法错误。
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
        <translation>用法：tonegrid name [--json] [COLOUR...]
输出与每种颜色最接近的命名颜色：分别取自 148 个 CSS 名称，以及
color-name-list 软件包精选的约 5000 个名称（MIT 许可证）。“最接近”
指 ΔEOK（OKLab 中的距离）最小；与该颜色完全相同的名称标记为 exact。
未给出颜色时，从标准输入读取颜色，每行一种。

选项：
  --json            每行输出一个 JSON 对象，ΔEOK 不取整
  -h, --help        显示此帮助

退出状态：0 所有颜色均已读取，1 部分输入不是颜色，2 用法错误。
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
        <translation>用法：tonegrid palette convert [--from FORMAT] [--to FORMAT] IN OUT
      tonegrid palette show [--from FORMAT] [--json] FILE
      tonegrid palette check [--from FORMAT] [--target TARGET]
                             [--fail-on conflicts|contrast] [--json] FILE
convert 读取 IN 中的调色板并写入 OUT；show 列出 FILE 中的调色板及其
颜色；check 针对每个调色板，给出每种颜色作为文字在其他每种颜色上的
对比度（WCAG 对比度及目标的达标情况、APCA Lc），以及红色觉异常、
绿色觉异常、蓝色觉异常或全色盲者难以区分的颜色对（模拟后 deltaEOK
低于 0.05，正常视觉下至少为 0.05）。FORMAT 为 gpl（GIMP 调色板）、
ase（Adobe Swatch Exchange）、css（CSS 自定义属性）、json（Huebench
的调色板文件）或 txt（每行一种颜色）；未指定 --from 或 --to 时，
由文件扩展名决定。“-”表示读取标准输入或写入标准输出，此时需要指定
--from 或 --to。OUT 会被一步替换：绝不会留下写了一半的文件。

选项：
  --from FORMAT     IN 或 FILE 的格式
  --to FORMAT       OUT 的格式
  --json            show：以 Huebench 的 JSON 调色板文件格式输出调色板；
                    check：每个调色板输出一个 JSON 对象，数值不取整
  --target TARGET   check：aa（4.5:1，默认）、aa-large（3:1）、aaa
                    （7:1）、aaa-large（4.5:1），或 APCA |Lc| 的 lc45、
                    lc60、lc75 或 lc90
  --fail-on WHAT    check：当有颜色对难以区分（conflicts），或有颜色对
                    正反两种方式都达不到目标（contrast）时，退出状态为 1
  -h, --help        显示此帮助

退出状态：0 完成，1 无法读取或写入文件（或 check 发现了 --fail-on
所指的问题），2 用法错误。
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
        <translation>用法：tonegrid simulate [--json] --deficiency KIND [--severity S] [COLOUR...]
输出每种颜色在色觉缺陷下的样子，在线性 sRGB 中使用 Machado、Oliveira
和 Fernandes（2009）的矩阵进行模拟；achroma 仅保留亮度。未给出颜色时，
从标准输入读取颜色，每行一种。

选项：
  --deficiency KIND protan（红）、deutan（绿）、tritan（蓝）或
                    achroma（无色觉）；必需
  --severity S      0（正常视觉）至 1（二色视者；默认为 1），
                    在已发布的各十分位之间插值
  --json            每行输出一个 JSON 对象，模拟颜色以 #RRGGBB 表示
  -h, --help        显示此帮助

退出状态：0 所有颜色均已读取，1 部分输入不是颜色，2 用法错误。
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
        <translation>用法：tonegrid steps [--in SPACE] [--hue METHOD] [--to FORM] [--json] [A B N]
输出从 A 到 B 的 N 种颜色（2 至 10000）的渐变，包含两端，每行一种：
第 i 步为 color-mix(in SPACE, A, B P%)，其中 P = 100 i / (N - 1)。
未给出操作数时，标准输入的每一行为 &apos;A B N&apos;。

选项：
  --in SPACE        混合所用的空间，取值同 tonegrid mix（默认为
                    oklab）
  --hue METHOD      shorter（默认）、longer、increasing 或 decreasing
  --to FORM         每种颜色的形式（默认为 hex）
  --json            每种颜色输出一个 JSON 对象，坐标不取整
  -h, --help        显示此帮助

退出状态：0 全部已读取，1 部分输入不是颜色，2 用法错误。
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
        <translation>用法：tonegrid textcolor [--to FORM] [--json] [BACKGROUND...]
为每个背景输出黑、白两种文字颜色中与其 WCAG 2.2 对比度较高的一种
（二者相同时取黑色）及该对比度：&apos;#000000 8.59:1&apos;。未给出颜色时，
从标准输入读取颜色，每行一种。

选项：
  --to FORM         文字颜色的形式（默认为 hex）
  --json            每行输出一个 JSON 对象，对比度不取整
  -h, --help        显示此帮助

退出状态：0 所有颜色均已读取，1 部分输入不是颜色，2 用法错误。
</translation>
    </message>
    <message>
        <source>option &apos;%1&apos;: &apos;%2&apos; is not a number</source>
        <translation>选项 &apos;%1&apos;：&apos;%2&apos; 不是数字</translation>
    </message>
    <message>
        <source>option &apos;--in&apos;: &apos;%1&apos; is not oklch or hsl</source>
        <translation>选项 &apos;--in&apos;：&apos;%1&apos; 不是 oklch 或 hsl</translation>
    </message>
    <message>
        <source>option &apos;--min&apos;: &apos;%1&apos; is not a ratio 1 to 21</source>
        <translation>选项 &apos;--min&apos;：&apos;%1&apos; 不是 1 至 21 的比值</translation>
    </message>
    <message>
        <source>ratio at least %1:1</source>
        <extracomment>A requirement, in &quot;Required: ...&quot;: the ratio given with --min.</extracomment>
        <translation>对比度至少为 %1:1</translation>
    </message>
    <message>
        <source>option &apos;--level&apos;: &apos;%1&apos; is not AA or AAA</source>
        <translation>选项 &apos;--level&apos;：&apos;%1&apos; 不是 AA 或 AAA</translation>
    </message>
    <message>
        <source>%1 for large text</source>
        <translation>%1（大号文字）</translation>
    </message>
    <message>
        <source>%1 for normal text</source>
        <translation>%1（普通文字）</translation>
    </message>
    <message>
        <source>option &apos;--large&apos; goes with --level</source>
        <translation>选项 &apos;--large&apos; 需与 --level 一起使用</translation>
    </message>
    <message>
        <source>option &apos;--apca&apos;: &apos;%1&apos; is not an Lc 0 to 110</source>
        <translation>选项 &apos;--apca&apos;：&apos;%1&apos; 不是 0 至 110 的 Lc 值</translation>
    </message>
    <message>
        <source>APCA Lc at least %1</source>
        <translation>APCA Lc 至少为 %1</translation>
    </message>
    <message>
        <source>contrast takes two colours, FOREGROUND and BACKGROUND</source>
        <translation>contrast 需要两种颜色：FOREGROUND 和 BACKGROUND</translation>
    </message>
    <message>
        <source>option &apos;--method&apos;: &apos;%1&apos; is not 2000, 76 or ok</source>
        <translation>选项 &apos;--method&apos;：&apos;%1&apos; 不是 2000、76 或 ok</translation>
    </message>
    <message numerus="yes">
        <source>needs two colours, %n given</source>
        <translation>
            <numerusform>需要两种颜色，但给出了 %n 种</numerusform>
        </translation>
    </message>
    <message>
        <source>option &apos;--to&apos;: &apos;%1&apos; is not a colour form</source>
        <translation>选项 &apos;--to&apos;：&apos;%1&apos; 不是颜色形式</translation>
    </message>
    <message>
        <source>option &apos;--in&apos;: &apos;%1&apos; is not %2</source>
        <translation>选项 &apos;--in&apos;：&apos;%1&apos; 不是 %2</translation>
    </message>
    <message>
        <source>option &apos;--hue&apos;: &apos;%1&apos; is not shorter, longer, increasing or decreasing</source>
        <translation>选项 &apos;--hue&apos;：&apos;%1&apos; 不是 shorter、longer、increasing 或 decreasing</translation>
    </message>
    <message>
        <source>option &apos;--hue&apos; needs a space with a hue (--in hsl, hwb, lch or oklch)</source>
        <translation>选项 &apos;--hue&apos; 需要含色相的空间（--in hsl、hwb、lch 或 oklch）</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no color-mix() method</source>
        <translation>&apos;%1&apos; 不是 color-mix() 方法</translation>
    </message>
    <message numerus="yes">
        <source>not a colour pair: %1: expected two colours, found %n</source>
        <translation>
            <numerusform>不是颜色对：%1：应为两种颜色，实际找到 %n 种</numerusform>
        </translation>
    </message>
    <message>
        <source>option &apos;--amount&apos;: &apos;%1&apos; is not a percentage 0 to 100</source>
        <translation>选项 &apos;--amount&apos;：&apos;%1&apos; 不是 0 至 100 的百分比</translation>
    </message>
    <message>
        <source>mix takes two colours, A and B</source>
        <translation>mix 需要两种颜色：A 和 B</translation>
    </message>
    <message>
        <source>option &apos;%1&apos;: &apos;%2&apos; is not %3</source>
        <translation>选项 &apos;%1&apos;：&apos;%2&apos; 不是 %3</translation>
    </message>
    <message>
        <source>&apos;-&apos; needs %1 %2</source>
        <translation>&apos;-&apos; 需要 %1 %2</translation>
    </message>
    <message>
        <source>cannot tell the format of &apos;%1&apos; from its name; give %2</source>
        <translation>无法从名称判断 &apos;%1&apos; 的格式；请指定 %2</translation>
    </message>
    <message>
        <source>tonegrid: %1: cannot be read: %2
</source>
        <translation>tonegrid: %1：无法读取：%2
</translation>
    </message>
    <message>
        <source>option &apos;--to&apos; is for convert</source>
        <translation>选项 &apos;--to&apos; 仅用于 convert</translation>
    </message>
    <message>
        <source>%1 takes one FILE</source>
        <translation>%1 需要一个 FILE</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is for check</source>
        <translation>选项 &apos;%1&apos; 仅用于 check</translation>
    </message>
    <message>
        <source>option &apos;--target&apos;: &apos;%1&apos; is not aa, aa-large, aaa, aaa-large, lc45, lc60, lc75 or lc90</source>
        <translation>选项 &apos;--target&apos;：&apos;%1&apos; 不是 aa、aa-large、aaa、aaa-large、lc45、lc60、lc75 或 lc90</translation>
    </message>
    <message>
        <source>option &apos;--fail-on&apos;: &apos;%1&apos; is not conflicts or contrast</source>
        <translation>选项 &apos;--fail-on&apos;：&apos;%1&apos; 不是 conflicts 或 contrast</translation>
    </message>
    <message>
        <source>option &apos;--json&apos; is for show or check</source>
        <translation>选项 &apos;--json&apos; 仅用于 show 或 check</translation>
    </message>
    <message>
        <source>convert takes IN and OUT</source>
        <translation>convert 需要 IN 和 OUT</translation>
    </message>
    <message>
        <source>tonegrid: %1: cannot be written: %2
</source>
        <translation>tonegrid: %1：无法写入：%2
</translation>
    </message>
    <message>
        <source>expected convert, show or check</source>
        <translation>应为 convert、show 或 check</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not convert, show or check</source>
        <translation>&apos;%1&apos; 不是 convert、show 或 check</translation>
    </message>
    <message>
        <source>option &apos;--deficiency&apos; is needed</source>
        <translation>需要选项 &apos;--deficiency&apos;</translation>
    </message>
    <message>
        <source>option &apos;--deficiency&apos;: &apos;%1&apos; is not protan, deutan, tritan or achroma</source>
        <translation>选项 &apos;--deficiency&apos;：&apos;%1&apos; 不是 protan、deutan、tritan 或 achroma</translation>
    </message>
    <message>
        <source>option &apos;--severity&apos;: &apos;%1&apos; is not a number 0 to 1</source>
        <translation>选项 &apos;--severity&apos;：&apos;%1&apos; 不是 0 至 1 的数字</translation>
    </message>
    <message>
        <source>steps takes two colours and a count, A B N</source>
        <translation>steps 需要两种颜色和一个数量：A B N</translation>
    </message>
    <message>
        <source>not a count: %1: expected a whole number 2 to 10000</source>
        <translation>不是数量：%1：应为 2 至 10000 的整数</translation>
    </message>
    <message>
        <source>N: &apos;%1&apos; is not a whole number 2 to 10000</source>
        <translation>N：&apos;%1&apos; 不是 2 至 10000 的整数</translation>
    </message>
    <message numerus="yes">
        <source>not &apos;A B N&apos;: %1: expected two colours and a count, found %n parts</source>
        <translation>
            <numerusform>不是 &apos;A B N&apos;：%1：应为两种颜色和一个数量，实际找到 %n 个部分</numerusform>
        </translation>
    </message>
</context>
</TS>
