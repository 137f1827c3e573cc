#include "forms/livestatus.h"


TLiveStatus::TLiveStatus(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DontShowOnScreen);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

void TLiveStatus::Announce(const QString& message)
{
    // Hidden first, so that the same message twice is announced twice.
    hide();
    setAccessibleName(message);
    show();
}
