#pragma once
// The main window's layout as data: every control with its kind, name,
// parent, place, size, caption, hint, slider settings, font and event.
// BuildLayout() creates the controls from it in table order, which is also
// their tab order.
#include <span>
#include <variant>
#include <QObject>
#include "forms/color.h"
#include "forms/controls.h"
#include "forms/image.h"
#include "forms/notebook.h"
#include "forms/trackbar.h"

class THBForm;

// The member of THBForm that holds a control; its type gives the kind.
template <class T>
using TControlSlot = T* THBForm::*;
using TAnyControlSlot =
    std::variant<TControlSlot<TButton>, TControlSlot<TNotebook>, TControlSlot<TGroupBox>,
                 TControlSlot<TBevel>, TControlSlot<TRadioButton>, TControlSlot<TTrackBar>,
                 TControlSlot<TLabel>, TControlSlot<TPanel>, TControlSlot<TImage>>;

// A handler of THBForm for OnClick or OnChange.
using TFormHandler = void (THBForm::*)(QObject* Sender);

struct TSliderDesc {
    int min = 0;
    int max = 0;
    int position = 0;
    int frequency = 1;
    bool enabled = true;
};

struct TFontDesc {
    bool bold = false;
    TColor color = clBlack;
    TAlignment alignment = taLeftJustify;
};

// Where a control lives: a control's name ("" is the window's client area)
// and, for a page book, the page.
struct TParentDesc {
    const char* name = "";
    int page = -1;
};

struct TControlDesc {
    TAnyControlSlot slot;
    const char* name;
    TParentDesc parent;
    int left, top;
    int width, height;  // 0 × 0: a label sized to its caption
    const char* caption;  // page books: none (their pages are in `pages`)
    const char* hint;  // shown as a tooltip; "" for none
    TFormHandler event;  // OnClick or OnChange; null for none
    TSliderDesc slider;
    TFontDesc font;
    std::span<const char* const> pages;
};

// The window itself.
struct TWindowDesc {
    const char* caption;
    int clientWidth, clientHeight;
    const char* fontFamily;
    int fontPixelSize;
    TColor fontColor;
    int storedPageIndex;  // PageIndex of both page books in the layout
};

const TWindowDesc& WindowLayout();
std::span<const TControlDesc> ControlLayout();

// Creates the controls of ControlLayout() that live outside the page books or
// on a book's first page on `form`, stores each in its member, names it
// (objectName = layout name) and wires its event. The other pages are left
// empty, their members null, until BuildPage() fills them.
void BuildLayout(THBForm& form);
// Whether a control of the table is built by BuildLayout().
bool OnStartPage(const TControlDesc& desc);
// Creates the controls of the table that live on `page` (a page of a book of
// `form`) and are not built yet, as BuildLayout() would have, shown, in the
// tab order the table gives. Returns whether it created any.
bool BuildPage(THBForm& form, const QWidget* page);
