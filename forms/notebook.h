#pragma once
// TNotebook: a page book without tabs that shows exactly one page.
#include <functional>
#include <QStackedWidget>
#include <QStringList>

class TNotebook : public QStackedWidget {
    Q_OBJECT
public:
    explicit TNotebook(QWidget* parent);
    // Appends a page named `name` (its accessible name too) and returns it as
    // the parent of its controls.
    QWidget* AddPage(const QString& name);
    QStringList Pages() const { return names_; }
    int PageIndex() const { return currentIndex(); }
    void SetPageIndex(int index);
    // Called with the page's index just before SetPageIndex() shows another
    // page, while the old one still shows: the owner may fill the page then.
    std::function<void(int index)> OnBeforeShowPage;

private:
    QStringList names_;
};
