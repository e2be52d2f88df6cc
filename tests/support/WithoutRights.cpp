#include "support/WithoutRights.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QStringList>
#include <unistd.h>

bool CanStartWithoutRights() {
    return geteuid() != 0 || !QStandardPaths::findExecutable("setpriv").isEmpty();
}

void StartTestWithoutRights(QProcess& child, const QString& testFunction,
                            const QHash<QString, QString>& variables) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (auto variable = variables.begin(); variable != variables.end(); ++variable) {
        environment.insert(variable.key(), variable.value());
    }
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    const QStringList test = {QCoreApplication::applicationFilePath(), testFunction};
    if (geteuid() == 0) {
        child.start("setpriv",
                    QStringList{"--reuid=65534", "--regid=65534", "--clear-groups"} + test);
    } else {
        child.start(test.front(), test.mid(1));
    }
}
