#pragma once
// A form with a gradient caption for the caption's widget tests, shown on the
// offscreen platform at a known place, and helpers to send it title-bar
// messages at window points and to read what its frame shows.
#include <memory>
#include <QApplication>
#include <QCursor>
#include <QImage>
#include <gtest/gtest.h>
#include "caption/marsCap.h"
#include "forms/form.h"
#include "forms/systime.h"
#include "forms/windowmenu.h"
#include "tests/support/qt_warnings.h"

class CaptionTest : public testing::Test {
protected:
    void TearDown() override
    {
        TWindowMenu::OnShown = {};
        TMarsCaption::PaintStepProbe = {};
        SetTickCountSource({});
        form_.reset();
    }

    // A shown form of the given style with a caption on it.
    void Make(TFormBorderStyle style, TBorderIcons icons, bool withCaption = true, QSize client = {400, 120})
    {
        form_ = std::make_unique<TForm>();
        form_->SetBorderStyle(style);
        form_->SetBorderIcons(icons);
        form_->SetCaption(QStringLiteral("Huebench 2 / Color coordinates"));
        form_->SetClientSize(client.width(), client.height());
        form_->move(100, 80);
        if (withCaption) caption_ = new TMarsCaption(form_.get());
        form_->show();
    }
    // The main window's style: single border, system menu and minimise.
    void MakeMain() { Make(bsSingle, biSystemMenu | biMinimize); }

    QPoint Origin() const
    {
        const TRect w = form_->WindowRect();
        return {w.Left, w.Top};
    }
    QPoint Screen(QPoint windowPoint) const { return Origin() + windowPoint; }
    // Sends a non-client mouse message at a window point.
    void Send(unsigned msg, QPoint windowPoint, std::intptr_t hit = HTCAPTION)
    {
        form_->Perform(msg, hit, PointToParam(Screen(windowPoint)));
    }
    // Sends a client mouse message (as the capture brings them).
    void SendClient(unsigned msg, QPoint clientPoint = {})
    {
        form_->Perform(msg, 0, PointToParam(clientPoint));
    }
    void PutCursor(QPoint windowPoint) { QCursor::setPos(Screen(windowPoint)); }
    QPoint Centre(const TRect& r) const { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }
    QPoint ButtonCentre(TMarsCaptionSystemButton* b) const { return Centre(b->ButtonRect()); }

    QImage Surface() const { return form_->WindowSurface().copy(); }
    static std::uint32_t Packed(QRgb c)
    {
        return std::uint32_t(qRed(c)) | std::uint32_t(qGreen(c)) << 8 | std::uint32_t(qBlue(c)) << 16;
    }

    AcceptOffscreenNotes notes_;
    std::unique_ptr<TForm> form_;
    TMarsCaption* caption_ = nullptr;
};
