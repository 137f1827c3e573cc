#pragma once
// Records the addresses that QDesktopServices::openUrl is asked to open for
// one scheme, in place of a web browser, while it lives.
#include <vector>
#include <QDesktopServices>
#include <QObject>
#include <QString>
#include <QUrl>

class UrlRecorder : public QObject {
    Q_OBJECT
public:
    explicit UrlRecorder(QString scheme) : scheme_(std::move(scheme))
    {
        QDesktopServices::setUrlHandler(scheme_, this, "Open");
    }
    ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(scheme_); }

    std::vector<QUrl> urls;

public slots:
    void Open(const QUrl& url) { urls.push_back(url); }

private:
    QString scheme_;
};
