#include "platform/HelpViewer.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

THelpViewer::THelpViewer(QWidget* parent)
    : QWidget(parent, Qt::Window), FBrowser(new QTextBrowser(this)) {
    setObjectName("HelpViewer");
    FBrowser->setObjectName("HelpBrowser");
    FBrowser->setOpenExternalLinks(true);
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
