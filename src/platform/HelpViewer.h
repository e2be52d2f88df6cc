#pragma once
// The help viewer: a window showing one topic of the program's help. The help
// pages are bundled as Qt resources; context N is the page
// ":/help/context<N>.html". A context without a page shows a short "topic not
// found" page instead. The help file path of the request names the help in the
// window title; its contents are never read. Links between the pages stay in the
// viewer; other addresses go to Desktop().OpenUrl.

#include <QString>
#include <QWidget>

class QTextBrowser;
class QUrl;

class THelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit THelpViewer(QWidget* parent = nullptr);

    // Shows the topic of context, brings the window to the front.
    void ShowContext(const QString& helpFile, int context);
    // The resource address of context's page.
    static QString TopicUrl(int context);
    QTextBrowser* Browser() const { return FBrowser; }

private:
    void FollowLink(const QUrl& link);

    QTextBrowser* FBrowser;
};
