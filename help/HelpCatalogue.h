#pragma once
// The help browser's fixed catalogue: categories, movies with their list pictures, sample animations, and the one
// rule that maps a catalogue movie name to the file we ship. Plain data and Qt Core only: the help content
// generator builds from the same tables.
#include <QString>
#include <QStringList>
#include <QVector>

namespace help {

struct CatalogueItem {
    QString text;    // shown unchanged, leading blank included
    QString picture; // relative to the program folder, e.g. "Help/Videos/1.bmp"
    QString target;  // movie or animation, relative to the program folder
};

constexpr int kCategoryCount = 5;
constexpr int kSamplesCategory = 4;

// The English names of the five categories (language keys "VideoList1".."VideoList5").
QStringList defaultCategoryNames();
// The items of category 0..4; empty for any other index.
const QVector<CatalogueItem>& categoryItems(int category);
// Every movie item of categories 0..3, in catalogue order.
QVector<CatalogueItem> allMovies();

// Relative catalogue paths of the movies that are not list items.
inline const QString kIntroMovie = QStringLiteral("Help/Videos/Loader.swf");
inline const QString kInbetweeningMovie = QStringLiteral("Help/Videos/inbetweening.swf");
inline const QString kUserGuidePage = QStringLiteral("Help/Userguide/Loader.html");
inline const QString kExtractorsPage = QStringLiteral("Help/Userguide/extractors.html");
inline const QString kCurriculumPage = QStringLiteral("Help/QCA/Loader.html");
inline const QString kStartPage = QStringLiteral("Help/Start.html");
inline const QString kScanPage = QStringLiteral("Help/Scan.html");
inline const QString kSoundPage = QStringLiteral("Help/Sound.html");
inline const QString kSamplePicture = QStringLiteral("Help/Videos/23.bmp");
// The one ending of the movie files we ship.
inline const QString kMovieEnding = QStringLiteral(".webm");

// The file a catalogue movie name stands for: the name with its ending replaced by kMovieEnding.
QString shippedMovieName(const QString& catalogueName);

// An existing file for a catalogue path under folder: the exact path first, then a case-insensitive match per
// path component. "" when neither exists.
QString findFile(const QString& folder, const QString& relative);
// The shipped movie for a catalogue movie path (absolute or relative to folder), found as findFile does; "" when
// none exists.
QString resolveMovie(const QString& folder, const QString& catalogueMovie);

} // namespace help
