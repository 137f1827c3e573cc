// Builds the main window from its layout table.
#include <map>
#include <string>
#include <type_traits>
#include <QFont>
#include <QPalette>
#include "ui/hbform.h"
#include "ui/layout.h"

namespace {

// Runs a handler of the form for a control's event.
TNotifyEvent Bind(THBForm& form, TFormHandler handler)
{
    // A control without an event gets an empty function, because calling through a null member
    // pointer is undefined.
    if (!handler) return {};
    // Holds the form by reference, so the form must outlive each control bound to it.
    return [&form, handler](QObject* Sender) { (form.*handler)(Sender); };
}

// BuildLayout picks among these overloads by the control's type at compile time, so a new control
// type in the table needs one too, even if empty as for TBevel.
void Configure(THBForm& form, TButton& button, const TControlDesc& desc)
{
    button.SetCaption(desc.caption);
    button.SetHint(desc.hint);
    button.OnClick = Bind(form, desc.event);
}

void Configure(THBForm&, TNotebook& notebook, const TControlDesc& desc)
{
    // The order of the names fixes the page numbers by which other entries choose their parent
    // page.
    for (const char* page : desc.pages) notebook.AddPage(page);
    notebook.SetPageIndex(WindowLayout().storedPageIndex);
}

void Configure(THBForm&, TGroupBox& group, const TControlDesc& desc)
{
    group.SetCaption(desc.caption);
}

void Configure(THBForm&, TBevel&, const TControlDesc&) {}

void Configure(THBForm& form, TRadioButton& radio, const TControlDesc& desc)
{
    radio.SetCaption(desc.caption);
    radio.SetHint(desc.hint);
    radio.OnClick = Bind(form, desc.event);
}

void Configure(THBForm& form, TTrackBar& slider, const TControlDesc& desc)
{
    slider.setOrientation(Qt::Horizontal);
    slider.setTickPosition(QSlider::TicksBelow);
    slider.SetRange(desc.slider.min, desc.slider.max);
    slider.SetPosition(desc.slider.position);
    slider.SetFrequency(desc.slider.frequency);
    slider.setEnabled(desc.slider.enabled);
    // Bound last, so that setting the range and position above cannot run the handler while the
    // form is half built.
    slider.OnChange = Bind(form, desc.event);
}

void Configure(THBForm&, TLabel& label, const TControlDesc& desc)
{
    label.SetBold(desc.font.bold);
    label.SetFontColor(desc.font.color);
    label.SetAlignment(desc.font.alignment);
    label.SetCaption(desc.caption);
}

void Configure(THBForm&, TPanel& panel, const TControlDesc& desc)
{
    panel.SetCaption(desc.caption);
    panel.SetColor(clBlack);
}

void Configure(THBForm&, TImage&, const TControlDesc&) {}

// The widget that a control of the table lives in.
QWidget* ParentOf(THBForm& form, const std::map<std::string, QWidget*>& built,
                  const TParentDesc& parent)
{
    if (*parent.name == '\0') return form.ClientArea();
    // Throws std::out_of_range for a name not built yet, so the table must list a parent before
    // its children.
    QWidget* widget = built.at(parent.name);
    if (parent.page < 0) return widget;
    // The cast is unchecked: an entry may give a page of 0 or more only when its parent is a
    // notebook.
    return static_cast<TNotebook*>(widget)->widget(parent.page);
}

void ApplyWindow(THBForm& form)
{
    const TWindowDesc& window = WindowLayout();
    form.SetCaption(window.caption);
    QFont font(window.fontFamily);
    font.setPixelSize(window.fontPixelSize);
    form.SetFont(font);
    // Changes one role in a copy of the form's palette, leaving the other colours as they were.
    QPalette palette = form.palette();
    palette.setColor(QPalette::WindowText, ToQColor(window.fontColor));
    form.setPalette(palette);
    form.SetBorderStyle(bsSingle);
    form.SetBorderIcons(biSystemMenu | biMinimize);
    form.SetPosition(poScreenCenter);
    form.SetKeyPreview(true);
    form.SetClientSize(window.clientWidth, window.clientHeight);
}

}  // namespace

// Creates the controls in table order, each one configured, stored in its form member and placed
// before the next begins.
void BuildLayout(THBForm& form)
{
    ApplyWindow(form);

    std::map<std::string, QWidget*> built;
    for (const TControlDesc& desc : ControlLayout()) {
        QWidget* parent = ParentOf(form, built, desc.parent);
        // The slot is a pointer to a member of the form, and its type decides which class is made:
        // a slot for a TButton* member creates a TButton.
        QWidget* widget = std::visit(
            [&](auto slot) -> QWidget* {
                using Control = std::remove_pointer_t<std::remove_reference_t<decltype(form.*slot)>>;
                auto* control = new Control(parent);
                control->setObjectName(desc.name);
                Configure(form, *control, desc);
                // Filled only after Configure, so nothing that runs during configuration may rely
                // on this member.
                form.*slot = control;
                return control;
            },
            desc.slot);
        // A width of 0 or less means the table gives only a position, and the control keeps its
        // own size.
        if (desc.width > 0)
            widget->setGeometry(desc.left, desc.top, desc.width, desc.height);
        else
            widget->move(desc.left, desc.top);
        // With a duplicate name the first widget stays in the map, and later children would go to
        // that one.
        built.emplace(desc.name, widget);
    }
}
