/*
 * Owns the undo levels as heap nodes: values join at the tail, leave from the tail on a drop and
 * from the head when the list is full, with the count and both end pointers kept in step.
 */
#include "canvas/UndoList.h"

#include <algorithm>

namespace tavx {

llUndoList::~llUndoList() { ClearList(); }

QString llUndoList::TailValue() const { return UndoTail ? UndoTail->UndoPath() : QString(); }

QStringList llUndoList::ClearList()
{
    QStringList forgotten;
    while (UndoHead) {
        llUndo* next = UndoHead->NextUndo;
        forgotten.push_back(UndoHead->UndoPath());
        delete UndoHead;
        UndoHead = next;
    }
    UndoTail = nullptr;
    listCount_ = 0;
    return forgotten;
}

QString llUndoList::AddLevel(const QString& strValue)
{
    auto* node = new llUndo;
    node->setUndoPath(strValue);
    if (!UndoHead) {
        UndoHead = UndoTail = node;
        ++listCount_;
        return {};
    }
    QString forgotten;
    // At most one level goes per call, so a lowered limit does not shrink a longer list. The floor
    // of 2 also guarantees that the head has a successor here.
    if (listCount_ >= std::max(undoLimit_, kSmallestLimit)) {
        llUndo* oldest = UndoHead;
        UndoHead = oldest->NextUndo;
        UndoHead->PrevUndo = nullptr;
        forgotten = oldest->UndoPath();
        delete oldest;
    } else {
        ++listCount_;
    }
    node->PrevUndo = UndoTail;
    UndoTail->NextUndo = node;
    UndoTail = node;
    return forgotten;
}

QString llUndoList::DropLevel()
{
    if (listCount_ < 2)
        return {};
    llUndo* old = UndoTail;
    UndoTail = old->PrevUndo;
    UndoTail->NextUndo = nullptr;
    const QString forgotten = old->UndoPath();
    delete old;
    --listCount_;
    return forgotten;
}

} // namespace tavx
