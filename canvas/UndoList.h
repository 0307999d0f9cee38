#pragma once
// The undo history: a doubly linked list of level name templates, oldest at the head, capped at UndoLimit.
#include <QString>
#include <QStringList>

namespace tavx {

// One level of the history.
class llUndo {
public:
    QString UndoPath() const { return undoPath_; }
    void setUndoPath(const QString& path) { undoPath_ = path; }

    llUndo* NextUndo = nullptr;
    llUndo* PrevUndo = nullptr;

private:
    QString undoPath_;
};

class llUndoList {
public:
    // The list always keeps room for the current picture and one earlier level.
    static constexpr int kSmallestLimit = 2;

    llUndoList() = default;
    ~llUndoList();
    llUndoList(const llUndoList&) = delete;
    llUndoList& operator=(const llUndoList&) = delete;

    int UndoLimit() const { return undoLimit_; }
    void setUndoLimit(int limit) { undoLimit_ = limit; }
    int ListCount() const { return listCount_; }
    QString TailValue() const;

    // Each gives back the values of the levels it forgot, so that their owner can let go of what they name.
    QStringList ClearList();
    QString AddLevel(const QString& strValue);
    QString DropLevel();

    llUndo* UndoHead = nullptr;
    llUndo* UndoTail = nullptr;

private:
    int undoLimit_ = 5;
    int listCount_ = 0;
};

} // namespace tavx
