#pragma once
// Context menus that copy what the window shows. Each value label of a model
// page and each readout of the "Parameters" page: "Copy" (the label's text);
// on the "Parameters" page also "Copy all values". Each colour panel: "Copy
// as hex", "Copy as rgb()", "Copy as hsl()" of the panel's colour. Every menu
// ends with the window's "Paste", a panel's then with "Pick from screen";
// shortcuts show beside their items.
#include <set>
#include <QObject>
#include <QString>

class QEvent;
class QMenu;
class QWidget;
class TColourTransfer;
class THBForm;

// The "Parameters" page as text: one "name<TAB>value" line per row, top to
// bottom, the names as the page shows them; lines joined by "\n".
QString ParameterTable(const THBForm& form);

class TCopyMenus : public QObject {
    Q_OBJECT
public:
    // Gives the labels and panels of `form` their menus; the form owns the object.
    TCopyMenus(THBForm& form, TColourTransfer& transfer);
    // Gives the labels of pages built since their menus.
    void Watch();

    // Fills `menu` with the items of `control`'s menu; false for a control
    // without one.
    bool Fill(QMenu& menu, QWidget* control) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    THBForm& form_;
    TColourTransfer& transfer_;
    std::set<const QWidget*> watched_;
};
