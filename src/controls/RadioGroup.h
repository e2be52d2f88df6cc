#pragma once
// A group box of radio items with one selected index. OnClick runs on every
// change of the index: synchronously inside SetItemIndex when code changes it
// (so an error it raises reaches the caller), and through the error box when the
// user picks another item. Setting the index it already has raises nothing.

#include <QGroupBox>
#include <QStringList>
#include <functional>

class QButtonGroup;
class QRadioButton;

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString& caption, const QStringList& items, int itemIndex,
                QWidget* parent = nullptr);

    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int index);
    int Count() const;
    // The radio button of an item (named "<group name>Item<index>"), or nullptr.
    QRadioButton* Item(int index) const;
    // The items in this many columns (1 at first), filled down each column in
    // turn, as many to a column as the items need.
    void SetColumns(int columns);
    int Columns() const { return FColumns; }

    std::function<void()> OnClick;

protected:
    // The group frame never shows the focus: the focused item already does (the
    // group counts as focused through its focus proxy, which draws a second mark).
    void initStyleOption(QStyleOptionGroupBox* option) const override;

private:
    // Checks the button of index (clamped to -1..Count()-1) without raising OnClick.
    void ShowItemIndex(int index);
    void UserPicked(int index);
    void NameButtons(const QString& groupName);
    void ArrangeItems();

    QButtonGroup* FButtons;
    int FItemIndex;
    int FColumns = 1;
};

// An item's caption without its access key mark ("Sidereal Lahiri"); empty for no item.
QString ItemCaption(const TRadioGroup& group, int index);
// The item of a caption as ItemCaption gives it; -1 where the group has none.
int IndexOfCaption(const TRadioGroup& group, const QString& caption);
