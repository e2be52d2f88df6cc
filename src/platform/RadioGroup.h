#pragma once
// A group box of radio items with one selected index. OnClick runs on every
// change of the index: synchronously inside SetItemIndex when code changes it
// (so an error it raises reaches the caller), and through the error box when the
// user picks another item. Setting the index it already has raises nothing.

#include <QGroupBox>
#include <QStringList>
#include <functional>

class QButtonGroup;

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString& caption, const QStringList& items, int itemIndex,
                QWidget* parent = nullptr);

    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int index);
    int Count() const;

    std::function<void()> OnClick;

private:
    void UserPicked(int index);

    QButtonGroup* FButtons;
    int FItemIndex;
};
