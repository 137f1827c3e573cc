// Pages built when first shown. At start only the first page of each book
// has its controls; another page gets them (from the layout table) just
// before it first shows, or when code asks for it. A page built late is
// then brought to what it would show had it been built at start: the colour
// the RGB master last pushed to it, its readouts, its scale and pictures,
// its screen-reader names and copy menus. With assistive technology at work
// all pages are built, as a screen reader reads the hidden ones too.
#include <QAccessible>
#include "ui/window/accessibility.h"
#include "ui/colourhistory.h"
#include "ui/window/copymenus.h"
#include "ui/window/hbform.h"
#include "ui/window/layout.h"

namespace {

// A screen reader walks every page, shown or not: while assistive technology
// is at work, every page is built.
class TBuildForScreenReaders : public QObject, public QAccessible::ActivationObserver {
public:
    explicit TBuildForScreenReaders(THBForm& form) : QObject(&form), form_(form)
    {
        QAccessible::installActivationObserver(this);
    }
    ~TBuildForScreenReaders() override { QAccessible::removeActivationObserver(this); }
    void accessibilityActiveChanged(bool active) override
    {
        if (active) form_.BuildAllPages();
    }

private:
    THBForm& form_;
};

}  // namespace

void THBForm::BuildPagesWhenNeeded()
{
    for (TNotebook* book : {Notebook1, Notebook2}) {
        book->OnBeforeShowPage = [this, book](int page) { EnsurePage(book, page); };
        connect(book, &QStackedWidget::currentChanged, this,
                [this, book](int page) { EnsurePage(book, page); });
    }
    new TBuildForScreenReaders(*this);
    if (QAccessible::isActive()) BuildAllPages();
}

bool THBForm::PageBuilt(const TNotebook* Book, int Page) const
{
    return BuiltPages.contains(Book->widget(Page));
}

void THBForm::EnsurePage(TNotebook* Book, int Page)
{
    QWidget* page = Book->widget(Page);
    if (!page || BuiltPages.contains(page)) return;
    BuildPage(*this, page);
    BuiltPages.insert(page);
    FillBuiltPage(Book, Page);
    DescribeControls(*this, page);
    if (CopyMenus) CopyMenus->Watch();
    if (History) History->Watch();
}

void THBForm::BuildAllPages()
{
    for (TNotebook* book : {Notebook1, Notebook2})
        for (int page = 0; page < book->count(); ++page) EnsurePage(book, page);
}

void THBForm::FillBuiltPage(TNotebook* Book, int Page)
{
    if (Book == Notebook1) {
        if (const auto& colour = PendingModelColour[Page]) SetModelPage(Page, *colour);
        PendingModelColour[Page].reset();
        if (Page == 7) WriteTemperatureScale();
    } else if (Book == Notebook2 && Page == 1) {
        if (PendingRGBReadouts) WriteRGBReadouts(*PendingRGBReadouts);
        if (PendingHexReadouts) WriteHexReadouts(*PendingHexReadouts);
        PendingRGBReadouts.reset();
        PendingHexReadouts.reset();
    }
    DrawPictures(Book->widget(Page));
}

// The temperature scale and value from the slider itself.
void THBForm::WriteTemperatureScale()
{
    Label71->SetCaption(QString::number(TrackBar22->Min()));
    Label75->SetCaption(QString::number(TrackBar22->Max()));
    Label76->SetCaption(QString::number(TrackBar22->Position()));
}
