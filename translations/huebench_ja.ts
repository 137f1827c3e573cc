<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>TColourHistory</name>
    <message>
        <source>Add current colour</source>
        <translation>現在の色を追加</translation>
    </message>
    <message>
        <source>Add the current colour to the palette</source>
        <translation>現在の色をパレットに追加</translation>
    </message>
    <message>
        <source>colour %1</source>
        <extracomment>Undo step of a colour change; %1 is the new colour&apos;s hex code.</extracomment>
        <translation>色 %1</translation>
    </message>
    <message>
        <source>Added %1 to &quot;%2&quot;</source>
        <translation>%1 を「%2」に追加しました</translation>
    </message>
</context>
<context>
    <name>TColourTransfer</name>
    <message>
        <source>Not a colour: &quot;%1&quot; (%2)</source>
        <translation>色ではありません: 「%1」(%2)</translation>
    </message>
    <message>
        <source>Outside sRGB: &quot;%1&quot; is shown gamut-mapped as %2</source>
        <translation>sRGB の範囲外: 「%1」を色域マッピングして %2 として表示しています</translation>
    </message>
    <message>
        <source>Outside sRGB: &quot;%1&quot; is shown gamut-mapped and opaque as %2</source>
        <translation>sRGB の範囲外: 「%1」を色域マッピングし、不透明にして %2 として表示しています</translation>
    </message>
    <message>
        <source>Alpha dropped: &quot;%1&quot; is shown opaque as %2</source>
        <translation>アルファ値を破棄: 「%1」を不透明の %2 として表示しています</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Copy as hex</source>
        <translation>16 進コードでコピー</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Huebench shows one colour in eight colour models at once.
Without a display, run it under a virtual X server: xvfb-run huebench</source>
        <translation>Huebench は 1 つの色を 8 つのカラーモデルで同時に表示します。
ディスプレイがない場合は、仮想 X サーバー上で実行してください: xvfb-run huebench</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>このヘルプを表示します。</translation>
    </message>
    <message>
        <source>Displays the version.</source>
        <translation>バージョンを表示します。</translation>
    </message>
    <message>
        <source>Picks a colour from the screen without opening the window, prints its hex code and exits (status 1 when cancelled). HUEBENCH_PICKER=portal or x11 chooses the desktop portal or the magnifier.</source>
        <translation>ウィンドウを開かずに画面から色を取得し、その 16 進コードを出力して終了します (キャンセルした場合は終了ステータス 1)。HUEBENCH_PICKER=portal または x11 で、デスクトップポータルまたは拡大鏡を選択します。</translation>
    </message>
    <message>
        <source>The colour to start with, in any CSS form: #rgb, #rrggbb, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), color-mix(), a relative colour such as oklch(from red l c h) or a CSS colour name (default black; a colour outside sRGB is gamut-mapped, alpha is dropped).</source>
        <translation>開始時の色。CSS の任意の形式で指定します: #rgb, #rrggbb, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), color-mix()、oklch(from red l c h) のような相対色、または CSS の色名 (既定は black。sRGB の範囲外の色は色域マッピングされ、アルファ値は破棄されます)。</translation>
    </message>
    <message>
        <source>%1: %2 (see %1 --help)
</source>
        <translation>%1: %2 (%1 --help を参照してください)
</translation>
    </message>
    <message>
        <source>--pick takes no colour</source>
        <translation>--pick には色を指定できません</translation>
    </message>
    <message>
        <source>one colour at most</source>
        <translation>色は 1 つまでです</translation>
    </message>
    <message>
        <source>not a colour: %1: %2</source>
        <translation>色ではありません: %1: %2</translation>
    </message>
    <message>
        <source>%1: %2; to run without a screen, start it under a virtual X server: xvfb-run %1
</source>
        <translation>%1: %2。画面なしで実行するには、仮想 X サーバー上で起動してください: xvfb-run %1
</translation>
    </message>
</context>
<context>
    <name>TContrastTab</name>
    <message>
        <source>AA normal text</source>
        <translation>AA 通常テキスト</translation>
    </message>
    <message>
        <source>AA large text</source>
        <translation>AA 大きなテキスト</translation>
    </message>
    <message>
        <source>AAA normal text</source>
        <translation>AAA 通常テキスト</translation>
    </message>
    <message>
        <source>AAA large text</source>
        <translation>AAA 大きなテキスト</translation>
    </message>
    <message>
        <source>Non-text (AA)</source>
        <translation>非テキスト (AA)</translation>
    </message>
    <message>
        <source>✓ pass</source>
        <translation>✓ 合格</translation>
    </message>
    <message>
        <source>✗ fail</source>
        <translation>✗ 不合格</translation>
    </message>
    <message>
        <source>Normal text (13 px): the quick brown fox</source>
        <translation>通常テキスト (13 px): いろはにほへと ちりぬるを</translation>
    </message>
    <message>
        <source>Large text (24 px)</source>
        <translation>大きなテキスト (24 px)</translation>
    </message>
    <message>
        <source>Contrast sample</source>
        <translation>コントラストのサンプル</translation>
    </message>
    <message>
        <source>The colour as text on the background. Paste (Ctrl+V) or drop a colour here to make it the background.</source>
        <translation>背景上のテキストとして表示した色。ここに色を貼り付ける (Ctrl+V) かドロップすると、その色が背景になります。</translation>
    </message>
    <message>
        <source>&amp;Background:</source>
        <translation>背景(&amp;B):</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>The background: type or paste a colour and press Enter</source>
        <translation>背景: 色を入力または貼り付けて Enter キーを押してください</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>入れ替え</translation>
    </message>
    <message>
        <source>Swap colour and background</source>
        <translation>色と背景を入れ替え</translation>
    </message>
    <message>
        <source>The background becomes the colour and the colour the background</source>
        <translation>背景を色に、色を背景にします</translation>
    </message>
    <message>
        <source>Pick…</source>
        <extracomment>A small button beside the background&apos;s field: pick the background from the screen.</extracomment>
        <translation>取得…</translation>
    </message>
    <message>
        <source>Pick the background from the screen</source>
        <translation>画面から背景色を取得</translation>
    </message>
    <message>
        <source>Picks the background from anywhere on the screen</source>
        <translation>画面上の任意の場所から背景色を取得します</translation>
    </message>
    <message>
        <source>WCAG 2.2 contrast ratio:</source>
        <translation>WCAG 2.2 コントラスト比:</translation>
    </message>
    <message>
        <source>WCAG contrast ratio</source>
        <translation>WCAG コントラスト比</translation>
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
        <translation>APCA 明度コントラスト</translation>
    </message>
    <message>
        <source>&amp;Target:</source>
        <translation>目標(&amp;T):</translation>
    </message>
    <message>
        <source>What &quot;Make it pass&quot; aims at: a WCAG level or an APCA lightness contrast</source>
        <translation>「合格させる」の目標: WCAG のレベルまたは APCA の明度コントラスト</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>判定</translation>
    </message>
    <message>
        <source>Make it pass</source>
        <translation>合格させる</translation>
    </message>
    <message>
        <source>Changes the colour&apos;s OKLCH lightness by the least that reaches the target, keeping hue and chroma as far as sRGB allows (Ctrl+Z takes it back)</source>
        <translation>目標に達するよう、色の OKLCH 明度を最小限だけ変更します。色相と彩度は sRGB の範囲内でできるだけ保ちます (Ctrl+Z で元に戻せます)</translation>
    </message>
    <message>
        <source>✓ Reaches %1</source>
        <extracomment>The verdict&apos;s first line: whether the chosen target is reached, then the target.</extracomment>
        <translation>✓ %1 を達成</translation>
    </message>
    <message>
        <source>✗ Below %1</source>
        <translation>✗ %1 未満</translation>
    </message>
    <message>
        <source>No lightness of this colour reaches %1 on this background</source>
        <translation>この背景では、この色の明度をどう変えても %1 に達しません</translation>
    </message>
    <message>
        <source>&quot;Make it pass&quot;</source>
        <translation>「合格させる」</translation>
    </message>
    <message>
        <source>all values</source>
        <translation>すべての値</translation>
    </message>
    <message>
        <source>Copy background as hex</source>
        <translation>背景を 16 進コードでコピー</translation>
    </message>
    <message>
        <source>Paste as background</source>
        <translation>背景として貼り付け</translation>
    </message>
    <message>
        <source>Pick background from screen</source>
        <translation>画面から背景色を取得</translation>
    </message>
</context>
<context>
    <name>TDisplay</name>
    <message>
        <source>cannot open the X display &apos;%1&apos;</source>
        <translation>X ディスプレイ &apos;%1&apos; を開けません</translation>
    </message>
    <message>
        <source>cannot find the Wayland display &apos;%1&apos;</source>
        <translation>Wayland ディスプレイ &apos;%1&apos; が見つかりません</translation>
    </message>
    <message>
        <source>no display (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>ディスプレイがありません (DISPLAY も WAYLAND_DISPLAY も設定されていません)</translation>
    </message>
</context>
<context>
    <name>TGenerateTab</name>
    <message>
        <source>Complementary</source>
        <translation>補色</translation>
    </message>
    <message>
        <source>Analogous</source>
        <translation>類似色</translation>
    </message>
    <message>
        <source>Triadic</source>
        <translation>トライアド</translation>
    </message>
    <message>
        <source>Split-complementary</source>
        <translation>分裂補色</translation>
    </message>
    <message>
        <source>Tetradic</source>
        <translation>テトラード</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>スクエア</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>モノクローム</translation>
    </message>
    <message>
        <source>Tints</source>
        <translation>ティント</translation>
    </message>
    <message>
        <source>Shades</source>
        <translation>シェード</translation>
    </message>
    <message>
        <source>Tones</source>
        <translation>トーン</translation>
    </message>
    <message>
        <source>Design scale 50–950</source>
        <translation>デザインスケール 50–950</translation>
    </message>
    <message>
        <source>harmony</source>
        <translation>ハーモニー</translation>
    </message>
    <message>
        <source>scale</source>
        <translation>スケール</translation>
    </message>
    <message>
        <source>blend</source>
        <translation>ブレンド</translation>
    </message>
    <message>
        <source>Harmony</source>
        <translation>ハーモニー</translation>
    </message>
    <message>
        <source>Colours whose OKLCH hues are turned from the colour&apos;s</source>
        <translation>元の色から OKLCH 色相を回転させた色</translation>
    </message>
    <message>
        <source>Harmony:</source>
        <translation>ハーモニー:</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>広がり</translation>
    </message>
    <message>
        <source>How far analogous and split-complementary hues spread, in degrees</source>
        <translation>類似色と分裂補色の色相の広がり (度)</translation>
    </message>
    <message>
        <source>Spread:</source>
        <translation>広がり:</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>スケール</translation>
    </message>
    <message>
        <source>Tints towards white, shades towards black, tones towards grey, or a design system&apos;s scale 50 to 950 in even OKLCH lightness steps</source>
        <translation>ティントは白に、シェードは黒に、トーンはグレーに近づく色。またはデザインシステムのスケール 50〜950 (OKLCH 明度を等間隔に分割)</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>スケール:</translation>
    </message>
    <message>
        <source>Scale steps</source>
        <translation>スケールの段階数</translation>
    </message>
    <message>
        <source>How many colours the tints, shades or tones have</source>
        <translation>ティント、シェード、トーンの色数</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>段階数:</translation>
    </message>
    <message>
        <source>Blend to colour</source>
        <translation>ブレンド先の色</translation>
    </message>
    <message>
        <source>The colour the blend goes to: type, paste or drop any colour the window takes, or pick it</source>
        <translation>ブレンド先の色: ウィンドウが受け付ける任意の色を入力、貼り付け、ドロップするか、画面から取得します</translation>
    </message>
    <message>
        <source>Blend to:</source>
        <translation>ブレンド先:</translation>
    </message>
    <message>
        <source>Pick the blend&apos;s colour from the screen</source>
        <translation>ブレンド先の色を画面から取得</translation>
    </message>
    <message>
        <source>Picks the colour the blend goes to from anywhere on the screen</source>
        <translation>ブレンド先の色を画面上の任意の場所から取得します</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>取得…</translation>
    </message>
    <message>
        <source>Blend steps</source>
        <translation>ブレンドの段階数</translation>
    </message>
    <message>
        <source>How many colours the blend has, both ends included</source>
        <translation>ブレンドの色数 (両端を含む)</translation>
    </message>
    <message>
        <source>Blend space</source>
        <translation>ブレンドの色空間</translation>
    </message>
    <message>
        <source>The space the colours are mixed in, as CSS color-mix() takes it</source>
        <translation>色を混ぜる色空間 (CSS の color-mix() と同じ指定)</translation>
    </message>
    <message>
        <source>In:</source>
        <translation>色空間:</translation>
    </message>
    <message>
        <source>Hue method</source>
        <translation>色相の補間方法</translation>
    </message>
    <message>
        <source>Which way round the hue circle the blend goes (spaces with a hue only)</source>
        <translation>ブレンドが色相環をどちら回りに進むか (色相を持つ色空間のみ)</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>色相:</translation>
    </message>
    <message>
        <source>Swatches of the %1</source>
        <translation>%1 のスウォッチ</translation>
    </message>
    <message>
        <source>Click (or Enter) to take a colour, drag one out, or right-click to copy it</source>
        <translation>クリック (または Enter) で色を採用、ドラッグで取り出し、右クリックでコピーします</translation>
    </message>
    <message>
        <source>Add all to a new palette</source>
        <translation>すべてを新しいパレットに追加</translation>
    </message>
    <message>
        <source>Add the %1&apos;s colours to a new palette</source>
        <translation>%1 の色を新しいパレットに追加</translation>
    </message>
    <message>
        <source>Copy as CSS variables</source>
        <translation>CSS 変数としてコピー</translation>
    </message>
    <message>
        <source>Copy the %1 as CSS variables</source>
        <translation>%1 を CSS 変数としてコピー</translation>
    </message>
    <message>
        <source>Copy as design tokens</source>
        <translation>デザイントークンとしてコピー</translation>
    </message>
    <message>
        <source>Copy the %1 as design tokens (W3C JSON)</source>
        <translation>%1 をデザイントークン (W3C JSON) としてコピー</translation>
    </message>
    <message>
        <source>Design scale</source>
        <translation>デザインスケール</translation>
    </message>
    <message>
        <source>Blend %1 to %2</source>
        <translation>%1 から %2 へのブレンド</translation>
    </message>
    <message>
        <source>Added the palette %1</source>
        <translation>パレット %1 を追加しました</translation>
    </message>
    <message>
        <source>the %1 as CSS variables</source>
        <translation>%1 (CSS 変数)</translation>
    </message>
    <message>
        <source>the %1 as design tokens</source>
        <translation>%1 (デザイントークン)</translation>
    </message>
    <message>
        <source>Copy as %1</source>
        <translation>%1 としてコピー</translation>
    </message>
</context>
<context>
    <name>THBForm</name>
    <message>
        <source>Library %1</source>
        <extracomment>About box: the colour library&apos;s version text follows.</extracomment>
        <translation>ライブラリ %1</translation>
    </message>
    <message>
        <source>WWW: %1</source>
        <translation>WWW: %1</translation>
    </message>
    <message>
        <source>e-mail: %1</source>
        <translation>メール: %1</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>マゼンタ</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>ガンマ</translation>
    </message>
    <message>
        <source>Sun radiation wavelength in nanometres</source>
        <translation>太陽放射の波長 (ナノメートル)</translation>
    </message>
    <message>
        <source>Temperature of black body in kelvins</source>
        <translation>黒体の温度 (ケルビン)</translation>
    </message>
    <message>
        <source>Spectrum from 380 to 780 nanometres</source>
        <translation>380〜780 ナノメートルのスペクトル</translation>
    </message>
    <message>
        <source>Black body colours from 1000 to 100000 kelvins</source>
        <translation>1000〜100000 ケルビンの黒体の色</translation>
    </message>
    <message>
        <source>HSV colour circle</source>
        <translation>HSV 色相環</translation>
    </message>
    <message>
        <source>CIE xy chromaticity diagram</source>
        <translation>CIE xy 色度図</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Opens the Qt colour-selection dialog on the current colour</source>
        <translation>現在の色で Qt の色選択ダイアログを開きます</translation>
    </message>
    <message>
        <source>%1 colour %2</source>
        <extracomment>Accessible name of a colour panel: its caption (R, G, RGB, ...), then its hex code.</extracomment>
        <translation>%1 の色 %2</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <extracomment>Said by the screen reader after a copy: %1 is the copied text or what it is (&quot;all values&quot;).</extracomment>
        <translation>%1 をコピーしました</translation>
    </message>
    <message>
        <source>Copy as hex</source>
        <translation>16 進コードでコピー</translation>
    </message>
    <message>
        <source>Copy as rgb()</source>
        <translation>rgb() でコピー</translation>
    </message>
    <message>
        <source>Copy as hsl()</source>
        <translation>hsl() でコピー</translation>
    </message>
    <message>
        <source>all values</source>
        <translation>すべての値</translation>
    </message>
    <message>
        <source>WaveLength</source>
        <extracomment>A page of the model page book, as a screen reader names it.</extracomment>
        <translation>波長</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>RGB Panels</source>
        <translation>RGB パネル</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>HSV Circle</source>
        <translation>HSV 色相環</translation>
    </message>
    <message>
        <source>xy coordinates</source>
        <translation>xy 座標</translation>
    </message>
    <message>
        <source>Copy hex code to clipboard</source>
        <extracomment>Button of the main window; the text must fit 185 pixels at the default font (the fit test checks).</extracomment>
        <translation>16 進コードをコピー</translation>
    </message>
    <message>
        <source>Standard color dialog</source>
        <translation>標準の色ダイアログ</translation>
    </message>
    <message>
        <source>Opens standard Windows color-selection dialog</source>
        <translation>標準の色選択ダイアログを開きます</translation>
    </message>
    <message>
        <source>Visit WWW pages</source>
        <translation>Web ページを開く</translation>
    </message>
    <message>
        <source>Visit my free download page</source>
        <translation>作者の無料ダウンロードページを開きます</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Button of the main window (opens the About box); fits 73 pixels.</extracomment>
        <translation>情報</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of the main window (closes the window); fits 73 pixels.</extracomment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Slider name on the RGB page; short (about 45 pixels), abbreviate with a full stop as the English does.</extracomment>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Brigh.</source>
        <extracomment>&quot;Brightness&quot;, abbreviated to fit about 45 pixels.</extracomment>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>シアン</translation>
    </message>
    <message>
        <source>Mag.</source>
        <extracomment>&quot;Magenta&quot;, abbreviated to fit about 45 pixels.</extracomment>
        <translation>赤紫</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Satur.</source>
        <extracomment>&quot;Saturation&quot;, abbreviated to fit about 45 pixels.</extracomment>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>明度</translation>
    </message>
    <message>
        <source>Gam.</source>
        <extracomment>&quot;Gamma&quot;, abbreviated to fit about 45 pixels.</extracomment>
        <translation>ガンマ</translation>
    </message>
    <message>
        <source>Sun radiation wavelength [nm]</source>
        <translation>太陽放射の波長 [nm]</translation>
    </message>
    <message>
        <source>Temperature of black body [K]</source>
        <translation>黒体の温度 [K]</translation>
    </message>
    <message>
        <source> Color coord. </source>
        <extracomment>Frame title over the model choice, &quot;Colour coordinates&quot; abbreviated; keep the spaces on both sides.</extracomment>
        <translation> 色座標 </translation>
    </message>
    <message>
        <source>Radiation coordinates (for displays): Red Blue Green</source>
        <translation>放射座標 (ディスプレイ用): 赤 青 緑</translation>
    </message>
    <message>
        <source>Absorbsion coordinates (for printers): Cyan Magenta Yellow (Black)</source>
        <translation>吸収座標 (プリンター用): シアン マゼンタ イエロー (ブラック)</translation>
    </message>
    <message>
        <source>Hue Saturation Value</source>
        <translation>色相 彩度 明度</translation>
    </message>
    <message>
        <source>Color differences nonlinear coordinates (derived from tristimulus luma, blue-luma, red-luma)</source>
        <translation>色差の非線形座標 (三刺激値から導いたルーマ、青色差、赤色差)</translation>
    </message>
    <message>
        <source>Chromaticity coordinates and luminance</source>
        <translation>色度座標と輝度</translation>
    </message>
    <message>
        <source>Perceptualy uniform color system</source>
        <translation>知覚的に均等な表色系</translation>
    </message>
    <message>
        <source>w.length</source>
        <extracomment>&quot;wavelength&quot; abbreviated; radio button 75 pixels wide.</extracomment>
        <translation>波長</translation>
    </message>
    <message>
        <source>temp.</source>
        <extracomment>&quot;temperature&quot; abbreviated; radio button 65 pixels wide.</extracomment>
        <translation>温度</translation>
    </message>
    <message>
        <source>RGB red:</source>
        <extracomment>Name of a value on the &quot;Parameters&quot; page; the value starts 116 pixels to the right.</extracomment>
        <translation>RGB 赤:</translation>
    </message>
    <message>
        <source>RGB green:</source>
        <translation>RGB 緑:</translation>
    </message>
    <message>
        <source>RGB blue:</source>
        <translation>RGB 青:</translation>
    </message>
    <message>
        <source>Brightness (Br):</source>
        <translation>明るさ (Br):</translation>
    </message>
    <message>
        <source>Luminance (Y):</source>
        <translation>輝度 (Y):</translation>
    </message>
    <message>
        <source>Lightness (L*):</source>
        <translation>明度 (L*):</translation>
    </message>
    <message>
        <source>Luma (Y&apos;):</source>
        <translation>ルーマ (Y&apos;):</translation>
    </message>
    <message>
        <source>HTML hex:</source>
        <translation>HTML 16 進:</translation>
    </message>
    <message>
        <source>24-bit Integer:</source>
        <translation>24 ビット整数:</translation>
    </message>
    <message>
        <source>RGB/CMY Panels</source>
        <translation>RGB/CMY パネル</translation>
    </message>
    <message>
        <source>Huebench 2 / Color coordinates</source>
        <translation>Huebench 2 / 色座標</translation>
    </message>
</context>
<context>
    <name>TMarsCaption</name>
    <message>
        <source>Close</source>
        <extracomment>Accessible name of a caption button.</extracomment>
        <translation>閉じる</translation>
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
        <translation>元のサイズに戻す</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Window menu</source>
        <extracomment>Accessible name of the caption&apos;s icon button, which opens the window menu.</extracomment>
        <translation>ウィンドウメニュー</translation>
    </message>
</context>
<context>
    <name>TMorePanel</name>
    <message>
        <source>More</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>&amp;Spaces</source>
        <translation>色空間(&amp;S)</translation>
    </message>
    <message>
        <source>The colour in today&apos;s CSS forms</source>
        <translation>最新の CSS の各形式で表した色</translation>
    </message>
    <message>
        <source>Co&amp;ntrast</source>
        <translation>コントラスト(&amp;N)</translation>
    </message>
    <message>
        <source>The colour as text on a background: WCAG and APCA contrast</source>
        <translation>背景上のテキストとしての色: WCAG と APCA のコントラスト</translation>
    </message>
    <message>
        <source>&amp;Vision</source>
        <translation>色覚(&amp;V)</translation>
    </message>
    <message>
        <source>The colour as seen with colour-vision deficiencies</source>
        <translation>色覚異常のある人に見える色</translation>
    </message>
    <message>
        <source>&amp;Palette</source>
        <translation>パレット(&amp;P)</translation>
    </message>
    <message>
        <source>The colours you settled on, and your palettes</source>
        <translation>決定した色と、作成したパレット</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>生成(&amp;G)</translation>
    </message>
    <message>
        <source>Harmonies, scales and blends made from the colour</source>
        <translation>色から作成したハーモニー、スケール、ブレンド</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>取得…</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>画面から取得</translation>
    </message>
</context>
<context>
    <name>TMoreSwitch</name>
    <message>
        <source>More ▾</source>
        <extracomment>Button that opens the panel under the window; the arrow shows it opens.</extracomment>
        <translation>詳細 ▾</translation>
    </message>
    <message>
        <source>Less ▴</source>
        <translation>詳細を隠す ▴</translation>
    </message>
    <message>
        <source>More</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Colour forms, contrast, colour vision and palettes (%1)</source>
        <translation>色の形式、コントラスト、色覚、パレット (%1)</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>詳細を隠す</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written</source>
        <translation>設定ファイル %1 に書き込めませんでした</translation>
    </message>
</context>
<context>
    <name>TPaletteCheckView</name>
    <message>
        <source>Check of &quot;%1&quot;</source>
        <translation>「%1」のチェック</translation>
    </message>
    <message>
        <source>&amp;Target:</source>
        <translation>目標(&amp;T):</translation>
    </message>
    <message>
        <source>What every pair is held against: a WCAG level or an APCA lightness contrast</source>
        <translation>各ペアを評価する基準: WCAG のレベルまたは APCA の明度コントラスト</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>&amp;Contrast of each colour (row) as text on each (column) as background:</source>
        <translation>各色 (行) をテキスト、各色 (列) を背景としたときのコントラスト(&amp;C):</translation>
    </message>
    <message>
        <source>Contrast grid</source>
        <translation>コントラスト表</translation>
    </message>
    <message>
        <source>Pairs that become hard to tell apart (ΔEOK of the simulated pair below %1):</source>
        <translation>区別しにくくなるペア (シミュレーションしたペアの ΔEOK が %1 未満):</translation>
    </message>
    <message>
        <source>Colour-vision conflicts</source>
        <translation>色覚上の識別困難</translation>
    </message>
    <message>
        <source>%1: %2 and %3 (ΔEOK %4; %5 with normal vision)</source>
        <extracomment>A colour-vision conflict: the deficiency, the two colours, ΔEOK as simulated and as seen.</extracomment>
        <translation>%1: %2 と %3 (ΔEOK %4、正常色覚では %5)</translation>
    </message>
    <message>
        <source>None: every pair stays apart for all four deficiencies</source>
        <translation>なし: 4 種類の色覚異常のいずれでも、すべてのペアを区別できます</translation>
    </message>
    <message>
        <source>the same colour</source>
        <translation>同じ色</translation>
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
        <translation>%2 上の %1: %3、Lc %4、%6 %5</translation>
    </message>
    <message>
        <source>reaches</source>
        <translation>達成</translation>
    </message>
    <message>
        <source>below</source>
        <translation>未達</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n ordered pairs reach the target</source>
        <extracomment>The check&apos;s summary: %1 pairs of %n reach the target; the conflicts follow.</extracomment>
        <translation>
            <numerusform>順序付きペア %n 組のうち %1 組が目標を達成</numerusform>
        </translation>
    </message>
    <message>
        <source>1 colour-vision conflict</source>
        <translation>色覚上の識別困難 1 件</translation>
    </message>
    <message numerus="yes">
        <source>%n colour-vision conflicts</source>
        <translation>
            <numerusform>色覚上の識別困難 %n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPaletteFiles</name>
    <message>
        <source>GIMP palette</source>
        <extracomment>A kind of palette file in the file dialog&apos;s list of filters.</extracomment>
        <translation>GIMP パレット</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>CSS custom properties</source>
        <translation>CSS カスタムプロパティ</translation>
    </message>
    <message>
        <source>Huebench JSON</source>
        <translation>Huebench JSON</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>プレーンテキスト</translation>
    </message>
    <message>
        <source>Palette files (%1)</source>
        <translation>パレットファイル (%1)</translation>
    </message>
    <message>
        <source>%1: not a palette file (.gpl, .ase, .css, .json or .txt)</source>
        <translation>%1: パレットファイルではありません (.gpl, .ase, .css, .json, .txt)</translation>
    </message>
    <message>
        <source>%1: not a palette file name</source>
        <translation>%1: パレットファイル名ではありません</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 に書き込めませんでした: %2</translation>
    </message>
</context>
<context>
    <name>TPaletteTab</name>
    <message>
        <source>Check…</source>
        <translation>チェック…</translation>
    </message>
    <message>
        <source>Check palette</source>
        <translation>パレットをチェック</translation>
    </message>
    <message>
        <source>Contrast of every pair of the palette&apos;s colours, and the pairs colour-vision deficiencies make hard to tell apart</source>
        <translation>パレットの色のすべてのペアのコントラストと、色覚異常で区別しにくくなるペア</translation>
    </message>
</context>
<context>
    <name>TPortalRequest</name>
    <message>
        <source>no desktop portal on the session bus</source>
        <translation>セッションバスにデスクトップポータルがありません</translation>
    </message>
    <message>
        <source>the desktop portal did not answer within %1 s</source>
        <translation>デスクトップポータルが %1 秒以内に応答しませんでした</translation>
    </message>
    <message>
        <source>the session bus went away</source>
        <translation>セッションバスが切断されました</translation>
    </message>
    <message>
        <source>the desktop portal refused (%1)</source>
        <translation>デスクトップポータルが拒否しました (%1)</translation>
    </message>
    <message>
        <source>no session bus to reach the desktop portal</source>
        <translation>デスクトップポータルに接続するためのセッションバスがありません</translation>
    </message>
    <message>
        <source>the desktop portal left the session bus before it answered</source>
        <translation>デスクトップポータルが応答する前にセッションバスから切断されました</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s answer holds no colour</source>
        <translation>デスクトップポータルの応答に色が含まれていません</translation>
    </message>
    <message>
        <source>the desktop portal ended the pick without a colour</source>
        <translation>デスクトップポータルが色を返さずに取得を終了しました</translation>
    </message>
</context>
<context>
    <name>TScreenGrab</name>
    <message>
        <source>reading the screen needs an X11 session</source>
        <translation>画面の読み取りには X11 セッションが必要です</translation>
    </message>
    <message>
        <source>this screen&apos;s pixel format cannot be read</source>
        <translation>この画面のピクセル形式は読み取れません</translation>
    </message>
    <message>
        <source>the X server refused to give the screen&apos;s pixels</source>
        <translation>X サーバーが画面のピクセルの提供を拒否しました</translation>
    </message>
</context>
<context>
    <name>TScreenPick</name>
    <message>
        <source>huebench: picking cancelled
</source>
        <translation>huebench: 色の取得をキャンセルしました
</translation>
    </message>
    <message>
        <source>huebench: cannot pick from the screen: %1
</source>
        <translation>huebench: 画面から色を取得できません: %1
</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>画面から取得</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>画面から色を取得</translation>
    </message>
    <message>
        <source>Picking cancelled; the colour is unchanged</source>
        <translation>取得をキャンセルしました。色は変更されていません</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: %1</source>
        <translation>画面から色を取得できません: %1</translation>
    </message>
</context>
<context>
    <name>TScreenPicker</name>
    <message>
        <source>Huebench magnifier</source>
        <translation>Huebench 拡大鏡</translation>
    </message>
    <message>
        <source>Magnifier</source>
        <translation>拡大鏡</translation>
    </message>
    <message>
        <source>another program holds the pointer or the keyboard</source>
        <translation>別のプログラムがポインターまたはキーボードを占有しています</translation>
    </message>
    <message>
        <source>reading the screen needs an X11 session</source>
        <translation>画面の読み取りには X11 セッションが必要です</translation>
    </message>
    <message>
        <source>the pointer&apos;s place cannot be read</source>
        <translation>ポインターの位置を読み取れません</translation>
    </message>
    <message>
        <source>the pointer cannot be moved</source>
        <translation>ポインターを移動できません</translation>
    </message>
</context>
<context>
    <name>TSpacesTab</name>
    <message>
        <source>CSS colour forms of the colour&apos;s bytes read as sRGB, as CSS reads them. Type or paste a colour into a row and press Enter to take it.</source>
        <translation>色のバイト値を sRGB として読んだ、CSS での色の各形式 (CSS の解釈どおり)。行に色を入力または貼り付けて Enter キーを押すと、その色を採用します。</translation>
    </message>
    <message>
        <source>%1 as CSS writes it: the colour&apos;s bytes read as sRGB. Type or paste a colour here and press Enter to take it.</source>
        <translation>CSS で記述した %1: 色のバイト値を sRGB として読んだもの。ここに色を入力または貼り付けて Enter キーを押すと、その色を採用します。</translation>
    </message>
    <message>
        <source>
Its L is CIELAB lightness of sRGB (D50, as CSS has it); the &quot;Parameters&quot; page&apos;s Lightness (L*) is the window&apos;s own model (its linear RGB) and differs.</source>
        <translation>
この L は sRGB の CIELAB 明度 (CSS と同じく D50) です。「パラメーター」ページの明度 (L*) はウィンドウ独自のモデル (その線形 RGB) によるもので、値が異なります。</translation>
    </message>
    <message>
        <source>
Its L is OKLab lightness (0 to 1), not the &quot;Parameters&quot; page&apos;s L*.</source>
        <translation>
この L は OKLab の明度 (0〜1) で、「パラメーター」ページの L* とは異なります。</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button beside a colour text: copies it.</extracomment>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>%1 をコピー</translation>
    </message>
    <message>
        <source>Copy the %1 text</source>
        <translation>%1 のテキストをコピー</translation>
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
        <translation>%2 上のテキスト %1</translation>
    </message>
</context>
<context>
    <name>TSwatchList</name>
    <message>
        <source>Colour name</source>
        <translation>色名</translation>
    </message>
</context>
<context>
    <name>TUndoList</name>
    <message>
        <source>add %1</source>
        <extracomment>Undo step, shown after &quot;Undo &quot;/&quot;Redo &quot;; %1 is a colour.</extracomment>
        <translation>%1 を追加</translation>
    </message>
    <message>
        <source>remove %1</source>
        <translation>%1 を削除</translation>
    </message>
    <message>
        <source>move %1</source>
        <translation>%1 を移動</translation>
    </message>
    <message>
        <source>rename %1</source>
        <translation>%1 の名前を変更</translation>
    </message>
    <message>
        <source>new palette &quot;%1&quot;</source>
        <translation>新しいパレット「%1」</translation>
    </message>
    <message>
        <source>rename palette &quot;%1&quot;</source>
        <translation>パレット「%1」の名前を変更</translation>
    </message>
    <message>
        <source>delete palette &quot;%1&quot;</source>
        <translation>パレット「%1」を削除</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Undo with the step it undoes, e.g. &quot;Undo colour #FF0000&quot;.</extracomment>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>元に戻す: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>やり直す: %1</translation>
    </message>
</context>
<context>
    <name>TValueMenu</name>
    <message>
        <source>Copy</source>
        <extracomment>Context menu item of a value: copies the value.</extracomment>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy all values</source>
        <translation>すべての値をコピー</translation>
    </message>
</context>
<context>
    <name>TVisionTab</name>
    <message>
        <source>Protan</source>
        <translation>P 型色覚</translation>
    </message>
    <message>
        <source>Deutan</source>
        <translation>D 型色覚</translation>
    </message>
    <message>
        <source>Tritan</source>
        <translation>T 型色覚</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>全色盲</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>サンプルテキスト</translation>
    </message>
    <message>
        <source>Nearest names — </source>
        <translation>最も近い色名 — </translation>
    </message>
    <message>
        <source>&amp;Severity:</source>
        <translation>程度(&amp;S):</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>程度</translation>
    </message>
    <message>
        <source>How strong the deficiency is: 0 % normal vision, 100 % the dichromat (Machado et al. 2009)</source>
        <translation>色覚異常の程度: 0 % は正常色覚、100 % は二色覚 (Machado ら 2009)</translation>
    </message>
    <message>
        <source>Normal vision</source>
        <translation>正常色覚</translation>
    </message>
    <message>
        <source>%1: text on the background</source>
        <translation>%1: 背景上のテキスト</translation>
    </message>
    <message>
        <source>Nearest colour names</source>
        <translation>最も近い色名</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>The severity slider&apos;s value, in per cent.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Text on the background as seen: ΔEOK %1, contrast %2. Hard to tell apart below ΔEOK %3; readable from 4.5:1, large text only from 3:1.</source>
        <extracomment>The figures behind a verdict of the Vision tab, and the thresholds they are held against.</extracomment>
        <translation>見えたままの背景上のテキスト: ΔEOK %1、コントラスト %2。ΔEOK %3 未満では区別しにくく、4.5:1 以上で読みやすく、3:1 以上では大きなテキストのみ読めます。</translation>
    </message>
</context>
<context>
    <name>TWindowMenu</name>
    <message>
        <source>&amp;Restore</source>
        <extracomment>Window menu item; &amp; marks the mnemonic letter, unique within the menu.</extracomment>
        <translation>元のサイズに戻す(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>移動(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>サイズ変更(&amp;S)</translation>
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
        <translation>閉じる(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>WCAG AA, normal text (4.5:1)</source>
        <translation>WCAG AA、通常テキスト (4.5:1)</translation>
    </message>
    <message>
        <source>WCAG AA, large text (3:1)</source>
        <translation>WCAG AA、大きなテキスト (3:1)</translation>
    </message>
    <message>
        <source>WCAG AAA, normal text (7:1)</source>
        <translation>WCAG AAA、通常テキスト (7:1)</translation>
    </message>
    <message>
        <source>WCAG AAA, large text (4.5:1)</source>
        <translation>WCAG AAA、大きなテキスト (4.5:1)</translation>
    </message>
    <message>
        <source>APCA Lc 45 (large headings)</source>
        <translation>APCA Lc 45 (大見出し)</translation>
    </message>
    <message>
        <source>APCA Lc 60 (content text)</source>
        <translation>APCA Lc 60 (コンテンツテキスト)</translation>
    </message>
    <message>
        <source>APCA Lc 75 (body text)</source>
        <translation>APCA Lc 75 (本文)</translation>
    </message>
    <message>
        <source>APCA Lc 90 (body text, preferred)</source>
        <translation>APCA Lc 90 (本文、推奨)</translation>
    </message>
    <message>
        <source>Readable as body text (AAA)</source>
        <translation>本文として読める (AAA)</translation>
    </message>
    <message>
        <source>Readable as body text (AA)</source>
        <translation>本文として読める (AA)</translation>
    </message>
    <message>
        <source>Too weak for body text; fine for large headings</source>
        <translation>本文には弱すぎるが、大見出しには十分</translation>
    </message>
    <message>
        <source>Too weak for any text</source>
        <translation>どのテキストにも弱すぎる</translation>
    </message>
    <message>
        <source>APCA: fine for body text, even at length</source>
        <translation>APCA: 長文の本文にも十分</translation>
    </message>
    <message>
        <source>APCA: fine for body text</source>
        <translation>APCA: 本文に十分</translation>
    </message>
    <message>
        <source>APCA: too weak for body text; fine for other content text</source>
        <translation>APCA: 本文には弱すぎるが、その他のコンテンツテキストには十分</translation>
    </message>
    <message>
        <source>APCA: too weak for body text; fine for large headings</source>
        <translation>APCA: 本文には弱すぎるが、大見出しには十分</translation>
    </message>
    <message>
        <source>APCA: too weak to read; only for short spot text</source>
        <translation>APCA: 読むには弱すぎる。短いスポットテキストのみ</translation>
    </message>
    <message>
        <source>APCA: too weak for any text</source>
        <translation>APCA: どのテキストにも弱すぎる</translation>
    </message>
    <message>
        <source>Readable</source>
        <translation>読みやすい</translation>
    </message>
    <message>
        <source>Large text only</source>
        <translation>大きなテキストのみ</translation>
    </message>
    <message>
        <source>Told apart, too weak for text</source>
        <translation>区別はできるが、テキストには弱すぎる</translation>
    </message>
    <message>
        <source>Hard to tell apart</source>
        <translation>区別しにくい</translation>
    </message>
    <message>
        <source>Contrast target</source>
        <translation>コントラストの目標</translation>
    </message>
    <message>
        <source>%1. %2.</source>
        <extracomment>The contrast tab&apos;s verdict: %1 says what WCAG allows, %2 what APCA allows.</extracomment>
        <translation>%1。%2。</translation>
    </message>
    <message>
        <source>WCAG, the Web Content Accessibility Guidelines, measure contrast as a ratio of the two colours&apos; luminances, from 1:1 (none) to 21:1 (black on white).</source>
        <translation>WCAG (Web Content Accessibility Guidelines) は、コントラストを 2 色の輝度の比として、1:1 (コントラストなし) から 21:1 (白地に黒) までで測ります。</translation>
    </message>
    <message>
        <source>AA is the level most rules and laws ask for; AAA is the stricter level, for text read at length; large text is 24 px, or 18.66 px bold, and larger.</source>
        <translation>AA はほとんどの規則や法律が求めるレベルで、AAA は長文を読むテキスト向けのより厳しいレベルです。大きなテキストとは 24 px 以上、または太字で 18.66 px 以上のテキストです。</translation>
    </message>
    <message>
        <source>APCA, the Accessible Perceptual Contrast Algorithm, gives the lightness contrast Lc as perceived, about 0 to 106, negative for light text on dark: Lc 75 suits body text, 60 other text, 45 large headings.</source>
        <translation>APCA (Accessible Perceptual Contrast Algorithm) は、知覚される明度コントラスト Lc をおよそ 0〜106 で示します (暗い背景に明るいテキストでは負の値)。Lc 75 は本文に、60 はその他のテキストに、45 は大見出しに適しています。</translation>
    </message>
</context>
<context>
    <name>tonegrid</name>
    <message>
        <source>the WCAG 2.2 contrast ratio and pass marks, and APCA Lc; with a requirement,
      exit status 1 when a pair fails it</source>
        <extracomment>A command&apos;s summary in tonegrid --help; continued lines start with six spaces.</extracomment>
        <translation>WCAG 2.2 のコントラスト比と合否、および APCA Lc。要件を指定した場合、
      満たさないペアがあると終了ステータス 1</translation>
    </message>
    <message>
        <source>the mix of two colours, as CSS&apos;s color-mix(in SPACE, A, B P%)</source>
        <translation>CSS の color-mix(in SPACE, A, B P%) と同じ方法で混ぜた 2 色の混色</translation>
    </message>
    <message>
        <source>a gradient of N colours from A to B, ends included, one a line</source>
        <translation>A から B への N 色のグラデーション (両端を含む、1 行に 1 色)</translation>
    </message>
    <message>
        <source>the colours lighter, darker, more or less saturated or turned, gamut-mapped</source>
        <translation>明るく、暗く、彩度を上げ下げ、または色相を回転させた色 (色域マッピング済み)</translation>
    </message>
    <message>
        <source>black or white, whichever contrasts more with the background, and its ratio</source>
        <translation>背景とのコントラストが高いほうの黒または白と、そのコントラスト比</translation>
    </message>
    <message>
        <source>the colours as seen with a colour-vision deficiency</source>
        <translation>色覚異常で見える色</translation>
    </message>
    <message>
        <source>the nearest CSS name and the nearest name of a larger list</source>
        <translation>最も近い CSS の色名と、より大きな一覧の中で最も近い色名</translation>
    </message>
    <message>
        <source>the difference of two colours as given (before any gamut mapping): CIEDE2000
      (the default), CIE76 or the OKLab distance</source>
        <translation>指定された 2 色の差 (色域マッピング前): CIEDE2000
      (既定)、CIE76 または OKLab 距離</translation>
    </message>
    <message>
        <source>palette files converted between gpl, ase, css, json and txt, listed, or checked for contrast and colour-vision conflicts</source>
        <translation>パレットファイルを gpl, ase, css, json, txt 間で変換、一覧表示、またはコントラストと色覚上の識別困難をチェック</translation>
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
        <translation>使い方: tonegrid [options] [COLOUR...]
       tonegrid COMMAND [options] ... (下記の「コマンド」を参照)
各色について Huebench が表示する内容を出力します。色は CSS の色です:
#rgb, #rrggbb (&apos;#&apos; なしの rrggbb も可), rgb(), hsl(), hwb(), lab(), lch(),
oklab(), oklch(), color(SPACE ...) または色名。sRGB の範囲外の色は
色域マッピングして表示します。色もスペクトルのオプションも指定しない
場合は、標準入力から 1 行に 1 色ずつ読み込みます。

オプション:
  --json            読みやすいブロック形式の代わりに 1 行に 1 つの JSON
                    オブジェクト
  --to FORM         FORM 形式で 1 行に 1 つの CSS テキスト: hex, rgb, hsl,
                    hwb, lab, lch, oklab, oklch、または color() の色空間:
                    srgb, srgb-linear, display-p3, a98-rgb, prophoto-rgb,
                    rec2020, xyz, xyz-d65, xyz-d50
  --wavelength NM   波長 NM ナノメートルの光の色 (380〜780)
  --kelvin K        温度 K ケルビンの黒体の色 (1000〜11000)
  --gamma G         スペクトル色のガンマ (0 より大きく 10 以下、
                    既定値 1)
  -h, --help        このテキスト
  --version         プログラムとライブラリのバージョン

終了ステータス: 0 すべての色を読めた、1 色でないものがあった、2 使い方の誤り。
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>不明なオプション &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>オプション &apos;%1&apos; には値が必要です</translation>
    </message>
    <message>
        <source>tonegrid: %1 (see tonegrid %2 --help)
</source>
        <translation>tonegrid: %1 (tonegrid %2 --help を参照してください)
</translation>
    </message>
    <message>
        <source>not a colour: %1: %2</source>
        <translation>色ではありません: %1: %2</translation>
    </message>
    <message>
        <source>
Commands (chosen by the first argument):
</source>
        <translation>
コマンド (最初の引数で選択):
</translation>
    </message>
    <message>
        <source>tonegrid: not a colour: %1: %2
</source>
        <extracomment>%1 is the text read, or &quot;(empty)&quot; for an empty line; %2 says why it is no colour.</extracomment>
        <translation>tonegrid: 色ではありません: %1: %2
</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(空)</translation>
    </message>
    <message>
        <source>tonegrid: %1 (see tonegrid --help)
</source>
        <translation>tonegrid: %1 (tonegrid --help を参照してください)
</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1〜%2</translation>
    </message>
    <message>
        <source>above %1 and at most %2</source>
        <translation>%1 より大きく %2 以下</translation>
    </message>
    <message>
        <source>option &apos;--to&apos;: &apos;%1&apos; is not a form (%2)</source>
        <translation>オプション &apos;--to&apos;: &apos;%1&apos; は形式ではありません (%2)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos;: &apos;%2&apos; is not a number %3</source>
        <extracomment>%3 is a range: &quot;380 to 780&quot; or &quot;above 0 and at most 10&quot;.</extracomment>
        <translation>オプション &apos;%1&apos;: &apos;%2&apos; は %3 の数値ではありません</translation>
    </message>
    <message>
        <source>options &apos;--to&apos; and &apos;--json&apos; do not go together</source>
        <translation>オプション &apos;--to&apos; と &apos;--json&apos; は同時に指定できません</translation>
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
        <translation>使い方: tonegrid adjust [--lighten D] [--darken D] [--saturate D] [--desaturate D]
                       [--rotate DEG] [--in oklch|hsl] [--to FORM] [--json] [COLOUR...]
各色を調整して出力します: 明度を D パーセントポイント上げ下げし、クロマ
(HSL では彩度) を CSS の尺度の D パーセント上げ下げし、色相を DEG 度
回転させます。OKLCh (既定) では明度 100% は L 1、クロマ 100% は C 0.4
です。HSL では hsl() の書き方どおりの l と s です。sRGB の範囲外の結果は
16 進コード用に色域マッピングされます。色を指定しない場合は、標準入力から
1 行に 1 色ずつ読み込みます。

オプション:
  --lighten D, --darken D        明度を D だけ上げる/下げる (例: 10 または 10%)
  --saturate D, --desaturate D   クロマまたは彩度を D だけ上げる/下げる
  --rotate DEG                   色相を DEG 度回転させる
  --in oklch|hsl                 調整する色空間 (既定は oklch)
  --to FORM                      結果の形式 (既定は hex)
  --json                         1 行に 1 つの JSON オブジェクト、座標は丸めない
  -h, --help                     このテキスト

終了ステータス: 0 すべての色を読めた、1 色でないものがあった、2 使い方の誤り。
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
        <translation>使い方: tonegrid contrast [--json] [--min RATIO | --level AA|AAA [--large] | --apca LC]
                         FOREGROUND BACKGROUND
2 色の WCAG 2.2 コントラスト比、各基準 (通常テキストと大きなテキストの AA と
AAA、非テキストの 3:1) を満たすかどうか、および前景を背景上のテキストとした
ときの APCA-W3 0.1.9 の明度コントラスト Lc (明るい背景に暗いテキストでは正、
暗い背景に明るいテキストでは負) を出力します。比は丸めずに比較し、小数点
以下 2 桁に切り捨てて表示します。そのため 4.478 は 4.47:1 と表示され、
4.5:1 を満たしません。色を指定しない場合は、標準入力の各行を 1 組のペア
(空白またはコンマで区切った 2 色) として読み込みます。

オプション:
  --min RATIO       RATIO 以上の比を要求する (例: 4.5)
  --level AA|AAA    テキストに WCAG の AA (4.5:1) または AAA (7:1) を要求する
  --large           --level と併用: 大きなテキスト用 (3:1 と 4.5:1)
  --apca LC         大きさが LC 以上の APCA Lc を要求する (例: 60)
  --json            1 行に 1 つの JSON オブジェクト、数値は丸めない
  -h, --help        このテキスト

終了ステータス: 0 すべてのペアを読めた (要件を指定した場合はすべて合格)、
1 色でないものがあった、または要件を満たさないものがあった、2 使い方の誤り。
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
        <translation>使い方: tonegrid delta-e [--method 2000|76|ok] [--json] [COLOUR COLOUR]
指定された 2 色の差を、色域マッピング前の値で出力します: D50 の CIELAB
での CIEDE2000 (既定) または CIE76、あるいは OKLab でのユークリッド距離
(ok)。色を指定しない場合は、標準入力の各行を 1 組のペア (空白または
コンマで区切った 2 色) として読み込みます。

オプション:
  --method M        2000、76 または ok
  --json            1 つの JSON オブジェクト: a, b, method, delta_e
  -h, --help        このテキスト

終了ステータス: 0 すべてのペアを読めた、1 色でないものがあった、2 使い方の誤り。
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
        <translation>使い方: tonegrid mix [--in SPACE] [--hue METHOD] [--amount P] [--to FORM] [--json] [A B]
色 A と B を CSS の color-mix() と同じ方法で混ぜた色を出力します:
&apos;tonegrid mix A B --in SPACE --amount P&apos; は color-mix(in SPACE, A, B P%) です。
sRGB の範囲外の色は、--to ではその色自身の座標で書き出し、16 進コード用には
色域マッピングします。色を指定しない場合は、標準入力の各行を 1 組のペア
(空白またはコンマで区切った 2 色) として読み込みます。

オプション:
  --in SPACE        srgb, srgb-linear, display-p3, a98-rgb, prophoto-rgb,
                    rec2020, lab, oklab (既定), xyz, xyz-d50,
                    xyz-d65, hsl, hwb, lch または oklch
  --hue METHOD      shorter (既定)、longer、increasing または
                    decreasing: 色相環を回る方向 (hsl, hwb, lch,
                    oklch のみ)
  --amount P        B の割合、0〜100 (パーセント、既定値 50)
  --to FORM         結果の形式: hex (既定), rgb, hsl, hwb, lab, lch,
                    oklab, oklch または color() の色空間
  --json            1 行に 1 つの JSON オブジェクト、座標は丸めない
  -h, --help        このテキスト

終了ステータス: 0 すべてのペアを読めた、1 色でないものがあった、2 使い方の誤り。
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
        <translation>使い方: tonegrid name [--json] [COLOUR...]
各色に最も近い名前付きの色を出力します: CSS の 148 の色名の中から、および
color-name-list パッケージが選んだ約 5000 の色名 (MIT ライセンス) の中から
探します。最も近いとは ΔEOK (OKLab での距離) が最小であることを意味し、
その色そのものの名前には exact の印を付けます。色を指定しない場合は、
標準入力から 1 行に 1 色ずつ読み込みます。

オプション:
  --json            1 行に 1 つの JSON オブジェクト、ΔEOK は丸めない
  -h, --help        このテキスト

終了ステータス: 0 すべての色を読めた、1 色でないものがあった、2 使い方の誤り。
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
        <translation>使い方: tonegrid palette convert [--from FORMAT] [--to FORMAT] IN OUT
       tonegrid palette show [--from FORMAT] [--json] FILE
       tonegrid palette check [--from FORMAT] [--target TARGET]
                              [--fail-on conflicts|contrast] [--json] FILE
convert は IN のパレットを読み込んで OUT に書き出します。show は FILE の
パレットとその色を一覧表示します。check は各パレットについて、各色を他の
各色の上のテキストとしたときのコントラスト (WCAG の比と目標の合否、APCA Lc)
と、1 型 (protan)、2 型 (deutan)、3 型 (tritan) 色覚や全色盲 (achromatic)
でほとんど区別できないペア (シミュレーションでの deltaEOK が 0.05 未満で、
正常色覚では 0.05 以上) を示します。FORMAT は gpl (GIMP パレット)、ase
(Adobe Swatch Exchange)、css (CSS カスタムプロパティ)、json (Huebench の
パレットファイル) または txt (1 行に 1 色) です。--from や --to がない場合は
ファイルの拡張子から判断します。&quot;-&quot; は標準入力から読み込むか標準出力に
書き出し、その場合は --from または --to が必要です。OUT は一度に置き換え
られ、書きかけの状態で残ることはありません。

オプション:
  --from FORMAT     IN または FILE の形式
  --to FORMAT       OUT の形式
  --json            show: パレットを Huebench の JSON パレットファイルとして
                    出力。check: 1 パレットにつき 1 つの JSON オブジェクト、
                    数値は丸めない
  --target TARGET   check: aa (4.5:1、既定)、aa-large (3:1)、aaa
                    (7:1)、aaa-large (4.5:1)、または APCA |Lc| の lc45、
                    lc60、lc75、lc90
  --fail-on WHAT    check: 区別しにくいペアがある場合 (conflicts)、または
                    どちらの向きでも目標に達しない色のペアがある場合
                    (contrast) に終了ステータス 1
  -h, --help        このテキスト

終了ステータス: 0 完了、1 ファイルを読み書きできなかった (または check で
--fail-on の指定に該当するものがあった)、2 使い方の誤り。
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
        <translation>使い方: tonegrid simulate [--json] --deficiency KIND [--severity S] [COLOUR...]
各色が色覚異常でどう見えるかを出力します。Machado、Oliveira、Fernandes
(2009) の行列を使い、線形 sRGB でシミュレーションします。achroma は輝度
のみを残します。色を指定しない場合は、標準入力から 1 行に 1 色ずつ
読み込みます。

オプション:
  --deficiency KIND protan (赤)、deutan (緑)、tritan (青) または
                    achroma (色覚なし)。必須
  --severity S      0 (正常色覚) から 1 (二色覚、既定値 1) まで。
                    公表された 0.1 刻みの値の間は補間する
  --json            1 行に 1 つの JSON オブジェクト、シミュレーション後の
                    色は #RRGGBB
  -h, --help        このテキスト

終了ステータス: 0 すべての色を読めた、1 色でないものがあった、2 使い方の誤り。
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
        <translation>使い方: tonegrid steps [--in SPACE] [--hue METHOD] [--to FORM] [--json] [A B N]
A から B への N 色 (2〜10000) のグラデーションを、両端を含めて 1 行に 1 色
ずつ出力します: ステップ i は color-mix(in SPACE, A, B P%) で、
P = 100 i / (N - 1) です。オペランドを指定しない場合は、標準入力の各行を
&apos;A B N&apos; として読み込みます。

オプション:
  --in SPACE        混色する色空間。tonegrid mix と同じ指定 (既定は
                    oklab)
  --hue METHOD      shorter (既定)、longer、increasing または decreasing
  --to FORM         各色の形式 (既定は hex)
  --json            1 色につき 1 つの JSON オブジェクト、座標は丸めない
  -h, --help        このテキスト

終了ステータス: 0 すべて読めた、1 色でないものがあった、2 使い方の誤り。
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
        <translation>使い方: tonegrid textcolor [--to FORM] [--json] [BACKGROUND...]
各背景について、黒と白のうちその背景上で WCAG 2.2 コントラスト比が高いほうの
テキスト色 (同じ場合は黒) と、その比を出力します: &apos;#000000 8.59:1&apos;。色を
指定しない場合は、標準入力から 1 行に 1 色ずつ読み込みます。

オプション:
  --to FORM         テキスト色の形式 (既定は hex)
  --json            1 行に 1 つの JSON オブジェクト、比は丸めない
  -h, --help        このテキスト

終了ステータス: 0 すべての色を読めた、1 色でないものがあった、2 使い方の誤り。
</translation>
    </message>
    <message>
        <source>option &apos;%1&apos;: &apos;%2&apos; is not a number</source>
        <translation>オプション &apos;%1&apos;: &apos;%2&apos; は数値ではありません</translation>
    </message>
    <message>
        <source>option &apos;--in&apos;: &apos;%1&apos; is not oklch or hsl</source>
        <translation>オプション &apos;--in&apos;: &apos;%1&apos; は oklch でも hsl でもありません</translation>
    </message>
    <message>
        <source>option &apos;--min&apos;: &apos;%1&apos; is not a ratio 1 to 21</source>
        <translation>オプション &apos;--min&apos;: &apos;%1&apos; は 1〜21 の比ではありません</translation>
    </message>
    <message>
        <source>ratio at least %1:1</source>
        <extracomment>A requirement, in &quot;Required: ...&quot;: the ratio given with --min.</extracomment>
        <translation>比 %1:1 以上</translation>
    </message>
    <message>
        <source>option &apos;--level&apos;: &apos;%1&apos; is not AA or AAA</source>
        <translation>オプション &apos;--level&apos;: &apos;%1&apos; は AA でも AAA でもありません</translation>
    </message>
    <message>
        <source>%1 for large text</source>
        <translation>大きなテキストで %1</translation>
    </message>
    <message>
        <source>%1 for normal text</source>
        <translation>通常テキストで %1</translation>
    </message>
    <message>
        <source>option &apos;--large&apos; goes with --level</source>
        <translation>オプション &apos;--large&apos; は --level と併用します</translation>
    </message>
    <message>
        <source>option &apos;--apca&apos;: &apos;%1&apos; is not an Lc 0 to 110</source>
        <translation>オプション &apos;--apca&apos;: &apos;%1&apos; は 0〜110 の Lc ではありません</translation>
    </message>
    <message>
        <source>APCA Lc at least %1</source>
        <translation>APCA Lc %1 以上</translation>
    </message>
    <message>
        <source>contrast takes two colours, FOREGROUND and BACKGROUND</source>
        <translation>contrast には 2 色 (FOREGROUND と BACKGROUND) を指定します</translation>
    </message>
    <message>
        <source>option &apos;--method&apos;: &apos;%1&apos; is not 2000, 76 or ok</source>
        <translation>オプション &apos;--method&apos;: &apos;%1&apos; は 2000、76、ok のいずれでもありません</translation>
    </message>
    <message numerus="yes">
        <source>needs two colours, %n given</source>
        <translation>
            <numerusform>2 色が必要ですが、%n 色が指定されました</numerusform>
        </translation>
    </message>
    <message>
        <source>option &apos;--to&apos;: &apos;%1&apos; is not a colour form</source>
        <translation>オプション &apos;--to&apos;: &apos;%1&apos; は色の形式ではありません</translation>
    </message>
    <message>
        <source>option &apos;--in&apos;: &apos;%1&apos; is not %2</source>
        <translation>オプション &apos;--in&apos;: &apos;%1&apos; は %2 ではありません</translation>
    </message>
    <message>
        <source>option &apos;--hue&apos;: &apos;%1&apos; is not shorter, longer, increasing or decreasing</source>
        <translation>オプション &apos;--hue&apos;: &apos;%1&apos; は shorter、longer、increasing、decreasing のいずれでもありません</translation>
    </message>
    <message>
        <source>option &apos;--hue&apos; needs a space with a hue (--in hsl, hwb, lch or oklch)</source>
        <translation>オプション &apos;--hue&apos; には色相を持つ色空間が必要です (--in hsl、hwb、lch または oklch)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no color-mix() method</source>
        <translation>&apos;%1&apos; は color-mix() の補間方法ではありません</translation>
    </message>
    <message numerus="yes">
        <source>not a colour pair: %1: expected two colours, found %n</source>
        <translation>
            <numerusform>色のペアではありません: %1: 2 色が必要ですが、%n 個見つかりました</numerusform>
        </translation>
    </message>
    <message>
        <source>option &apos;--amount&apos;: &apos;%1&apos; is not a percentage 0 to 100</source>
        <translation>オプション &apos;--amount&apos;: &apos;%1&apos; は 0〜100 のパーセント値ではありません</translation>
    </message>
    <message>
        <source>mix takes two colours, A and B</source>
        <translation>mix には 2 色 (A と B) を指定します</translation>
    </message>
    <message>
        <source>option &apos;%1&apos;: &apos;%2&apos; is not %3</source>
        <translation>オプション &apos;%1&apos;: &apos;%2&apos; は %3 ではありません</translation>
    </message>
    <message>
        <source>&apos;-&apos; needs %1 %2</source>
        <translation>&apos;-&apos; には %1 %2 が必要です</translation>
    </message>
    <message>
        <source>cannot tell the format of &apos;%1&apos; from its name; give %2</source>
        <translation>&apos;%1&apos; の形式を名前から判断できません。%2 を指定してください</translation>
    </message>
    <message>
        <source>tonegrid: %1: cannot be read: %2
</source>
        <translation>tonegrid: %1: 読み込めません: %2
</translation>
    </message>
    <message>
        <source>option &apos;--to&apos; is for convert</source>
        <translation>オプション &apos;--to&apos; は convert 用です</translation>
    </message>
    <message>
        <source>%1 takes one FILE</source>
        <translation>%1 には FILE を 1 つ指定します</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is for check</source>
        <translation>オプション &apos;%1&apos; は check 用です</translation>
    </message>
    <message>
        <source>option &apos;--target&apos;: &apos;%1&apos; is not aa, aa-large, aaa, aaa-large, lc45, lc60, lc75 or lc90</source>
        <translation>オプション &apos;--target&apos;: &apos;%1&apos; は aa、aa-large、aaa、aaa-large、lc45、lc60、lc75、lc90 のいずれでもありません</translation>
    </message>
    <message>
        <source>option &apos;--fail-on&apos;: &apos;%1&apos; is not conflicts or contrast</source>
        <translation>オプション &apos;--fail-on&apos;: &apos;%1&apos; は conflicts でも contrast でもありません</translation>
    </message>
    <message>
        <source>option &apos;--json&apos; is for show or check</source>
        <translation>オプション &apos;--json&apos; は show または check 用です</translation>
    </message>
    <message>
        <source>convert takes IN and OUT</source>
        <translation>convert には IN と OUT を指定します</translation>
    </message>
    <message>
        <source>tonegrid: %1: cannot be written: %2
</source>
        <translation>tonegrid: %1: 書き込めません: %2
</translation>
    </message>
    <message>
        <source>expected convert, show or check</source>
        <translation>convert、show、check のいずれかが必要です</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not convert, show or check</source>
        <translation>&apos;%1&apos; は convert、show、check のいずれでもありません</translation>
    </message>
    <message>
        <source>option &apos;--deficiency&apos; is needed</source>
        <translation>オプション &apos;--deficiency&apos; が必要です</translation>
    </message>
    <message>
        <source>option &apos;--deficiency&apos;: &apos;%1&apos; is not protan, deutan, tritan or achroma</source>
        <translation>オプション &apos;--deficiency&apos;: &apos;%1&apos; は protan、deutan、tritan、achroma のいずれでもありません</translation>
    </message>
    <message>
        <source>option &apos;--severity&apos;: &apos;%1&apos; is not a number 0 to 1</source>
        <translation>オプション &apos;--severity&apos;: &apos;%1&apos; は 0〜1 の数値ではありません</translation>
    </message>
    <message>
        <source>steps takes two colours and a count, A B N</source>
        <translation>steps には 2 色と個数 (A B N) を指定します</translation>
    </message>
    <message>
        <source>not a count: %1: expected a whole number 2 to 10000</source>
        <translation>個数ではありません: %1: 2〜10000 の整数が必要です</translation>
    </message>
    <message>
        <source>N: &apos;%1&apos; is not a whole number 2 to 10000</source>
        <translation>N: &apos;%1&apos; は 2〜10000 の整数ではありません</translation>
    </message>
    <message numerus="yes">
        <source>not &apos;A B N&apos;: %1: expected two colours and a count, found %n parts</source>
        <translation>
            <numerusform>&apos;A B N&apos; ではありません: %1: 2 色と個数が必要ですが、%n 個の要素が見つかりました</numerusform>
        </translation>
    </message>
</context>
</TS>
