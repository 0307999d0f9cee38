#include "canvas/UndoList.h"

#include <algorithm>

namespace tavx {

llUndoList::~llUndoList() { ClearList(); }

QString llUndoList::TailValue() const { return UndoTail ? UndoTail->UndoPath() : QString(); }

void llUndoList::ClearList()
{
    while (UndoHead) {
        llUndo* next = UndoHead->NextUndo;
        delete UndoHead;
        UndoHead = next;
    }
    UndoTail = nullptr;
    listCount_ = 0;
}

void llUndoList::AddLevel(const QString& strValue)
{
    auto* node = new llUndo;
    node->setUndoPath(strValue);
    if (!UndoHead) {
        UndoHead = UndoTail = node;
        ++listCount_;
        return;
    }
    if (listCount_ >= std::max(undoLimit_, kSmallestLimit)) {
        llUndo* oldest = UndoHead;
        UndoHead = oldest->NextUndo;
        UndoHead->PrevUndo = nullptr;
        delete oldest;
    } else {
        ++listCount_;
    }
    node->PrevUndo = UndoTail;
    UndoTail->NextUndo = node;
    UndoTail = node;
}

void llUndoList::DropLevel()
{
    if (listCount_ < 2)
        return;
    llUndo* old = UndoTail;
    UndoTail = old->PrevUndo;
    UndoTail->NextUndo = nullptr;
    delete old;
    --listCount_;
}

} // namespace tavx
