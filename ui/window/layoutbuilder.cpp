// Builds the main window from its layout table.
#include <type_traits>
#include <QCoreApplication>
#include <QFont>
#include <QPalette>
#include "ui/window/hbform.h"
#include "ui/window/layout.h"

namespace {

// A caption or hint of the layout in the session's language; the table marks
// its texts for translation in this context.
QString Text(const char* source) { return QCoreApplication::translate("THBForm", source); }

// Runs a handler of the form for a control's event.
TNotifyEvent Bind(THBForm& form, TFormHandler handler)
{
    if (!handler) return {};
    return [&form, handler](QObject* Sender) { (form.*handler)(Sender); };
}

void Configure(THBForm& form, TButton& button, const TControlDesc& desc)
{
    button.SetCaption(Text(desc.caption));
    button.SetHint(Text(desc.hint));
    button.OnClick = Bind(form, desc.event);
}

void Configure(THBForm&, TNotebook& notebook, const TControlDesc& desc)
{
    for (const char* page : desc.pages) notebook.AddPage(Text(page));
    notebook.SetPageIndex(WindowLayout().storedPageIndex);
}

void Configure(THBForm&, TGroupBox& group, const TControlDesc& desc) { group.SetCaption(Text(desc.caption)); }

void Configure(THBForm&, TBevel&, const TControlDesc&) {}

void Configure(THBForm& form, TRadioButton& radio, const TControlDesc& desc)
{
    radio.SetCaption(Text(desc.caption));
    radio.SetHint(Text(desc.hint));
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
    slider.OnChange = Bind(form, desc.event);
}

void Configure(THBForm&, TLabel& label, const TControlDesc& desc)
{
    label.SetBold(desc.font.bold);
    label.SetFontColor(desc.font.color);
    label.SetAlignment(desc.font.alignment);
    label.SetCaption(Text(desc.caption));
}

void Configure(THBForm&, TPanel& panel, const TControlDesc& desc)
{
    panel.SetCaption(Text(desc.caption));
    panel.SetColor(clBlack);
}

void Configure(THBForm&, TImage&, const TControlDesc&) {}

// The widget that a control of the table lives in, or null while that
// control is not built.
QWidget* ParentOf(THBForm& form, const TParentDesc& parent)
{
    if (*parent.name == '\0') return form.ClientArea();
    auto* widget = form.ClientArea()->findChild<QWidget*>(QLatin1String(parent.name));
    if (!widget || parent.page < 0) return widget;
    return static_cast<TNotebook*>(widget)->widget(parent.page);
}

// Whether the control of `desc` is built.
bool IsBuilt(const THBForm& form, const TControlDesc& desc)
{
    return std::visit([&](auto slot) { return form.*slot != nullptr; }, desc.slot);
}

// Creates the control of `desc` in `parent`, stores it in its member, names
// it and wires its event.
QWidget* Create(THBForm& form, QWidget* parent, const TControlDesc& desc)
{
    QWidget* widget = std::visit(
        [&](auto slot) -> QWidget* {
            using Control = std::remove_pointer_t<std::remove_reference_t<decltype(form.*slot)>>;
            auto* control = new Control(parent);
            control->setObjectName(desc.name);
            Configure(form, *control, desc);
            form.*slot = control;
            return control;
        },
        desc.slot);
    if (desc.width > 0)
        widget->setGeometry(desc.left, desc.top, desc.width, desc.height);
    else
        widget->move(desc.left, desc.top);
    return widget;
}

void ApplyWindow(THBForm& form)
{
    const TWindowDesc& window = WindowLayout();
    form.SetCaption(Text(window.caption));
    QFont font(window.fontFamily);
    font.setPixelSize(window.fontPixelSize);
    form.SetFont(font);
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

bool OnStartPage(const TControlDesc& desc) { return desc.parent.page <= 0; }

void BuildLayout(THBForm& form)
{
    ApplyWindow(form);
    for (const TControlDesc& desc : ControlLayout())
        if (OnStartPage(desc))
            if (QWidget* parent = ParentOf(form, desc.parent)) Create(form, parent, desc);
}

bool BuildPage(THBForm& form, const QWidget* page)
{
    bool builtAny = false;
    // The last focusable control before the current row, in table order: the
    // new controls join the tab order where the table puts them.
    QWidget* previous = nullptr;
    for (const TControlDesc& desc : ControlLayout()) {
        QWidget* parent = ParentOf(form, desc.parent);
        if (parent && (parent == page || page->isAncestorOf(parent)) && !IsBuilt(form, desc)) {
            QWidget* control = Create(form, parent, desc);
            control->show();
            builtAny = true;
            if (previous && control->focusPolicy() != Qt::NoFocus) QWidget::setTabOrder(previous, control);
        }
        if (IsBuilt(form, desc)) {
            QWidget* control = std::visit([&](auto slot) -> QWidget* { return form.*slot; }, desc.slot);
            if (control->focusPolicy() != Qt::NoFocus) previous = control;
        }
    }
    return builtAny;
}
