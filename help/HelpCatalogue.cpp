/*
 * Holds the fixed lists behind the help browser and turns their file names into files on disk. The
 * lists are looked up by category index, and a movie's target then goes through resolveMovie(),
 * which swaps its ending and lets findFile() search the folder. An empty string is the answer when
 * no file is found.
 */
#include "help/HelpCatalogue.h"

#include <QDir>
#include <QFileInfo>

namespace help {

namespace {

// The number gives the list picture and the name gives the target: movie(3, ..., "science habitats
// part 1") yields Help/Videos/3.bmp and Help/Videos/science habitats part 1.swf. The ending is
// exchanged later by shippedMovieName().
CatalogueItem movie(int picture, const char* text, const char* name)
{
    return {QString::fromUtf8(text), QStringLiteral("Help/Videos/%1.bmp").arg(picture),
            QStringLiteral("Help/Videos/") + QString::fromUtf8(name) + QStringLiteral(".swf")};
}

// Samples share one list picture, and their names already carry the ending.
CatalogueItem sample(const char* text, const char* name)
{
    return {QString::fromUtf8(text), kSamplePicture, QStringLiteral("Help/Gifs/") + QString::fromUtf8(name)};
}

const QVector<QVector<CatalogueItem>>& catalogue()
{
    // The position of an inner list is its category index, so the order must match
    // defaultCategoryNames(), with the samples at kSamplesCategory. The table is built on the
    // first call and then kept, so references to its lists stay valid.
    static const QVector<QVector<CatalogueItem>> items{
        {movie(1, " 1E pulling vid 1", "science pulling part 1"),
         movie(2, " 1E pulling vid 2", "science pulling part 2"),
         movie(3, " 2B 4B habitats vid 1 background", "science habitats part 1"),
         movie(4, " 2B 4B habitats vid 2 animation", "science habitats part 2"),
         movie(5, " 5D water cycle vid 1", "science water cycle 1"),
         movie(6, " 5D water cycle vid 2", "science water cycle 2 section 1"),
         movie(7, " 5D water cycle vid 3", "science water cycle 2 section 2")},
        {movie(8, " History unit 5 fire of London vid 1 background", "humanities great fire of london part 1"),
         movie(9, " History unit 5 fire of London vid 2 animation", "humanities great fire of london part 2"),
         movie(10, " PSHE 3E Smoking vid 1 moving arm", "pshe smoking 1"),
         movie(11, " PSHE 3E Smoking vid 2 tar build up", "pshe smoking 2")},
        {movie(12, " Spelling 'they' KS1", "literacy spelling they"),
         movie(13, " Three Little Pigs KS1", "literacy three pigs")},
        {movie(14, " Jumping", "animation tips jumping"), movie(15, " Rub and Reveal", "rub and reveal"),
         movie(16, " Copy and add/Volcano 1", "animation tips volcano"),
         movie(17, " Copy and add/Volcano 2", "animation tips volcano part 2"),
         movie(18, " Inbetweening", "animation tips inbetweening")},
        {sample(" Apple Tree", "apple tree.gif"), sample(" Clay Car", "Clay_car.gif"), sample(" Clown", "clown.gif"),
         sample(" Rocket", "rocket.gif"), sample(" Butterfly", "butterfly.gif"), sample(" Froggles", "froggles.gif"),
         sample(" Peewee the Pig", "peewee the pig.gif"), sample(" Pizza", "pizza.gif"),
         sample(" Stickman", "stickman.gif")}};
    return items;
}

} // namespace

QStringList defaultCategoryNames()
{
    return {QStringLiteral("Science"), QStringLiteral("Humanities"), QStringLiteral("Literacy"),
            QStringLiteral("Animation Tips"), QStringLiteral("View Samples")};
}

const QVector<CatalogueItem>& categoryItems(int category)
{
    static const QVector<CatalogueItem> none;
    if (category < 0 || category >= catalogue().size())
        return none;
    return catalogue()[category];
}

QVector<CatalogueItem> allMovies()
{
    QVector<CatalogueItem> movies;
    // This relies on the samples being the last category; a movie category placed after them would
    // be left out.
    for (int c = 0; c < kSamplesCategory; ++c)
        movies += categoryItems(c);
    return movies;
}

QString shippedMovieName(const QString& catalogueName)
{
    const int slash = catalogueName.lastIndexOf(QLatin1Char('/'));
    const int dot = catalogueName.lastIndexOf(QLatin1Char('.'));
    // A dot counts as the start of an ending only after the last slash. Help/Videos/Loader.swf
    // becomes Help/Videos/Loader.webm, while a.b/Loader has no ending to cut and becomes
    // a.b/Loader.webm.
    const QString base = dot > slash ? catalogueName.left(dot) : catalogueName;
    return base + kMovieEnding;
}

QString findFile(const QString& folder, const QString& relative)
{
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString exact = QDir(folder).filePath(rel);
    if (QFileInfo(exact).isFile())
        return exact;
    // Fallback: each component matched without regard to letter case.
    QDir dir(folder);
    const QStringList parts = rel.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (int i = 0; i < parts.size(); ++i) {
        const bool last = i == parts.size() - 1;
        // The last component must be a file and the ones before it folders. Names come sorted, so
        // among names that differ only in case the first in that order is taken.
        const QStringList names =
            dir.entryList(last ? QDir::Files : QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        QString found;
        for (const QString& n : names) {
            if (n.compare(parts[i], Qt::CaseInsensitive) == 0) {
                found = n;
                break;
            }
        }
        if (found.isEmpty())
            return {};
        if (last)
            return dir.filePath(found);
        if (!dir.cd(found))
            return {};
    }
    // Reached only when the relative path has no components.
    return {};
}

QString resolveMovie(const QString& folder, const QString& catalogueMovie)
{
    QString rel = catalogueMovie;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The closing slash keeps a folder such as /opt/app from matching /opt/app2/x.swf.
    const QString base = QDir::cleanPath(folder) + QLatin1Char('/');
    if (rel.startsWith(base))
        rel = rel.mid(base.size());
    // An absolute path outside the folder keeps its directory as given, and just the file name is
    // matched without regard to case.
    if (QFileInfo(rel).isAbsolute()) {
        const QFileInfo info(shippedMovieName(rel));
        return findFile(info.absolutePath(), info.fileName());
    }
    return findFile(folder, shippedMovieName(rel));
}

} // namespace help
