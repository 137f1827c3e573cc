/*
 * Adds named pages and shows one by index; an index out of range is ignored, and the current one
 * raises no callback.
 */
#include "forms/notebook.h"

TNotebook::TNotebook(QWidget* parent) : QStackedWidget(parent) {}

QWidget* TNotebook::AddPage(const QString& name)
{
    auto* page = new QWidget(this);
    page->setAccessibleName(name);
    names_.append(name);
    // The first page added becomes the current one here, without OnBeforeShowPage.
    addWidget(page);
    return page;
}

void TNotebook::SetPageIndex(int index)
{
    if (index < 0 || index >= count()) return;
    if (index != currentIndex() && OnBeforeShowPage) OnBeforeShowPage(index);
    setCurrentIndex(index);
}
