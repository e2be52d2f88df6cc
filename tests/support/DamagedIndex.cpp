#include "support/DamagedIndex.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

bool DamageAnIndexPage(const QString& file, const QString& index, int offset) {
    qint64 at = -1;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "damage");
        database.setDatabaseName(file);
        QSqlQuery query(database);
        if (database.open() && query.exec("PRAGMA page_size") && query.next()) {
            const qint64 pageSize = query.value(0).toLongLong();
            // SQLite's own page statistics say which pages are the index's.
            query.prepare("SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf' "
                          "ORDER BY pageno LIMIT 1 OFFSET 1");
            query.addBindValue(index);
            if (query.exec() && query.next()) {
                at = (query.value(0).toLongLong() - 1) * pageSize + offset;
            }
        }
        query.finish();
        database.close();
    }
    QSqlDatabase::removeDatabase("damage");
    QFile damaged(file);
    if (at < 0 || !damaged.open(QIODevice::ReadWrite) || !damaged.seek(at)) {
        return false;
    }
    const char byte = damaged.read(1).at(0);
    return damaged.seek(at) && damaged.write(QByteArray(1, static_cast<char>(~byte))) == 1;
}
