#pragma once
// A page sink for tests: it prints nothing and records what it was told.
#include "platform/printing/PageSink.h"

#include <QStringList>

#include <vector>

namespace movalo::printing {

class RecordingPageSink final : public PageSink {
public:
    struct Call {
        enum class Kind { Image, Rect, NewPage, End, Abort };
        Kind kind;
        QRect rect;      // Image and Rect
        QImage picture;  // Image
        int page = 0;    // the page it went on, from 0
    };

    explicit RecordingPageSink(QSizeF page = QSizeF(11000, 15000)) : page_(page) {}

    QSizeF pageSize() const override { return page_; }
    void drawImage(const QRect& target, const QImage& picture) override;
    void drawRect(const QRect& outline) override;
    bool newPage() override;
    bool end() override;
    void abort() override;
    QString errorString() const override { return failing_ ? QStringLiteral("The printer failed.") : QString(); }

    // From then on newPage and end fail, as a device that went away.
    void failFromPage(int page) { failFromPage_ = page; }

    const std::vector<Call>& calls() const { return calls_; }
    // The calls as text: "image x,y wxh", "rect x,y wxh", "page", "end", "abort".
    QStringList text() const;
    // Pages begun so far (a job that drew nothing still has its first page).
    int pages() const { return pageIndex_ + 1; }
    bool ended() const { return ended_; }
    bool aborted() const { return aborted_; }

private:
    QSizeF page_;
    std::vector<Call> calls_;
    int pageIndex_ = 0;
    int failFromPage_ = -1;
    bool failing_ = false;
    bool ended_ = false;
    bool aborted_ = false;
};

}  // namespace movalo::printing
