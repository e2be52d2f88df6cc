#include "platform/HelpViewer.h"

#include "platform/Desktop.h"
#include "platform/Handlers.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

THelpViewer::THelpViewer(QWidget* parent)
    : QWidget(parent, Qt::Window), FBrowser(new QTextBrowser(this)) {
    setObjectName("HelpViewer");
    FBrowser->setObjectName("HelpBrowser");
    // Links between the help pages stay in the viewer; any other address goes
    // to the desktop's open action.
    FBrowser->setOpenLinks(false);
    connect(FBrowser, &QTextBrowser::anchorClicked, this, &THelpViewer::FollowLink);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FBrowser);
    resize(560, 420);
}

QString THelpViewer::TopicUrl(int context) {
    return QString("qrc:/help/context%1.html").arg(context);
}

void THelpViewer::ShowContext(const QString& helpFile, int context) {
    const QString url = TopicUrl(context);
    // The resource path is the address without its "qrc" scheme.
    if (QFile::exists(url.mid(3))) {
        FBrowser->setSource(QUrl(url));
    } else {
        FBrowser->setHtml(tr("<p>The help topic %1 was not found.</p>").arg(context));
    }
    // The help file path may be in either convention; only its name is shown.
    QString fileName = helpFile;
    fileName.replace('\\', '/');
    const QString title = FBrowser->documentTitle();
    setWindowTitle(title.isEmpty() ? QFileInfo(fileName).fileName() : title);
    show();
    raise();
    activateWindow();
}

void THelpViewer::FollowLink(const QUrl& link) {
    const QUrl target = FBrowser->source().resolved(link);
    if (target.scheme() == "qrc") {
        FBrowser->setSource(target);
        return;
    }
    RunHandler([target] { Desktop().OpenUrl(target.toString()); });
}
