#pragma once
// System metrics: the classic window-system values, in logical pixels, from
// one table. Frames, caption strips and caption buttons are measured here.
enum TSystemMetric {
    SM_CXDLGFRAME,  // dialog (fixed) frame width
    SM_CYDLGFRAME,
    SM_CXFRAME,  // sizing frame width
    SM_CYFRAME,
    SM_CYCAPTION,  // caption strip height, with the one-pixel line below it
    SM_CYSMCAPTION,  // tool-window caption height, with its line
    SM_CXSIZE,  // caption button cell width
    SM_CYSIZE,  // caption button cell height
    SM_CXSMSIZE,  // tool-window caption button cell
    SM_CYSMSIZE,
    SM_CXSMICON,  // small icon
    SM_CYSMICON,
    SM_CXMINIMIZED,  // width of a minimised MDI child's bar
    SM_CXMINTRACK,  // smallest width a window is sized to: its frame, the
                    // icon, three caption buttons and a little of the title
    SM_CYMINTRACK,  // smallest height: the frame and the caption strip
    SM_METRICCOUNT
};

int GetSystemMetrics(TSystemMetric metric);
