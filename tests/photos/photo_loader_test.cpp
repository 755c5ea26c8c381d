// LoadPhotos in a temporary folder: player files, built-in pictures, fallbacks and messages.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "crafted_photos.h"
#include "display/palette.h"
#include "display/photo_format.h"
#include "display/photo_loader.h"
#include "support/fakes.h"

#include <QFile>
#include <QTest>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using tolvix::CVeskDoc;
using tolvix::PhotoSet;
using tolvix::test::CraftedColour;
using tolvix::test::CraftedPixel;
using tolvix::test::DocHarness;
using tolvix::test::MakePhotoFile;
using tolvix::test::PhotoRecipe;
using tolvix::test::TempDir;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Messages = std::vector<std::string>;
using Players = std::array<int, 8>;

// Runs LoadPhotos on a temporary folder and checks what it leaves behind. A loading test builds a
// Loaded, puts files, links, folders or pipes into its folder, calls Load, then reads pictures,
// sizes, packed bytes, player selection and messages back from the same object. The folder has to
// be filled before Load, because nothing is reloaded afterwards. Rejected files are mostly tried
// on one photo that has a built-in picture and one that has none, since the outcomes differ. The
// last tests skip the loader and decode the bitmap resources directly.
void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// A resource that cannot be opened comes back as an empty vector, so the caller has to look;
// generatedPicturesParse does so before it touches the first bytes.
Bytes ReadResource(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray data = file.readAll();
    return Bytes(data.begin(), data.end());
}

// Every pixel as the crafted file says; reports the first mismatch.
bool ShowsCraftedPixels(const QImage& image, const PhotoRecipe& recipe) {
    // Compares colours only, within the image's own width and height. The size is a separate
    // check, as in aPlayerFileOfTheRightSizeIsUsed.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != CraftedPixel(recipe, x, y)) {
                qWarning("pixel (%d, %d) is %08x, want %08x", x, y, image.pixel(x, y),
                         CraftedPixel(recipe, x, y));
                return false;
            }
        }
    }
    return true;
}

// A document in a temporary folder with the given players selected, photos loaded from it.
struct Loaded {
    // By default only photo 0 is selected. The selection is set before Load because loading clears
    // the entries that end up without a picture.
    explicit Loaded(const Players& players = {1, 0, 0, 0, 0, 0, 0, 0}) : doc(harness.MakeDoc()) {
        doc.settings.player = players;
    }
    std::filesystem::path Folder() const { return dir.path(); }
    void Load() { tolvix::LoadPhotos(doc, photos, Folder()); }
    const Messages& messages() const { return harness.notifier.messages; }

    // Members are built in this order, whatever the initialiser list says: harness must exist
    // before doc can be bound to the result of MakeDoc. Destruction runs backwards, so dir
    // outlives the others.
    TempDir dir;
    DocHarness harness;
    CVeskDoc& doc;
    PhotoSet photos;
};

const PhotoRecipe kPhoto{}; // 128 x 128, 256 colours

} // namespace

class PhotoLoaderTest : public QObject {
    Q_OBJECT

  private slots:
    void withoutFilesTheBuiltInPicturesStandIn() {
        Loaded t({1, 1, 1, 1, 1, 1, 1, 1});
        t.Load();
        // Photos 0 to 3 and picture 8, the computer's, have a built-in picture to stand in for a
        // file.
        for (int i : {0, 1, 2, 3, 8}) {
            QCOMPARE(t.photos.image[i].size(), QSize(128, 128));
            QCOMPARE(t.photos.size[i], 128);
            QVERIFY(!t.photos.packed[i].empty());
        }
        QCOMPARE(t.photos.size[9], 32);
        QCOMPARE(t.photos.image[9].size(), QSize(32, 32));
        for (int i = 4; i < 8; ++i) {
            QVERIFY(t.photos.image[i].isNull());
            QCOMPARE(t.photos.size[i], 0);
            QVERIFY(t.photos.packed[i].empty());
        }
        // The four built-in players look different from each other and from the computer.
        for (int a : {0, 1, 2, 3, 8}) {
            for (int b : {0, 1, 2, 3, 8}) {
                // The first half skips comparing a picture with itself; all other pairs must
                // differ.
                QVERIFY(a == b || t.photos.image[a] != t.photos.image[b]);
            }
        }
        // All eight were selected, but a photo without a picture loses its selection, so the last
        // four ones turn into zeros.
        QCOMPARE(t.doc.settings.player, (Players{1, 1, 1, 1, 0, 0, 0, 0}));
        // The seats keep the counts of their own keys (one person of two here), not the photos'.
        QCOMPARE(t.doc.settings.nHumans, 1);
        QCOMPARE(t.doc.settings.nPlayers, 2);
        QCOMPARE(t.doc.settings.photoList, (tolvix::PerSeat<int>{0, 1, 2, 3}));
        QVERIFY(t.messages().empty());
    }

    void aPlayerFileOfTheRightSizeIsUsed() {
        Loaded t({1, 0, 0, 0, 0, 1, 0, 0});
        const Bytes file = MakePhotoFile(kPhoto);
        // File names count from 1 and the arrays from 0, so Player6.zbk supplies index 5.
        WriteBytes(t.Folder() / "Player6.zbk", file);
        t.Load();
        QCOMPARE(t.photos.size[5], 128);
        QVERIFY(ShowsCraftedPixels(t.photos.image[5], kPhoto));
        // The packed form is the file without its 14-byte bitmap file header, otherwise byte for
        // byte.
        QVERIFY(t.photos.packed[5] == Bytes(file.begin() + 14, file.end()));
        QCOMPARE(t.doc.settings.player, (Players{1, 0, 0, 0, 0, 1, 0, 0}));
        // Selected photos come first in index order, here 0 and 5. The lowest unselected ones, 1
        // and 2, then fill the remaining seats.
        QCOMPARE(t.doc.settings.photoList, (tolvix::PerSeat<int>{0, 5, 1, 2}));
        QVERIFY(t.messages().empty());
    }

    // Qt Test calls this first, then runs the slot of the same name without _data once for each
    // row; QFETCH there finds the columns by name.
    void aPlayerFileOfAnotherSizeIsIgnored_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // The rows miss 128 x 128 in three ways: both sides too small, only the height wrong, and
        // the width a single pixel too large.
        QTest::newRow("64 x 64") << 64 << 64;
        QTest::newRow("128 x 64") << 128 << 64;
        QTest::newRow("129 x 128") << 129 << 128;
    }
    void aPlayerFileOfAnotherSizeIsIgnored() {
        QFETCH(int, width);
        QFETCH(int, height);
        // The same file serves photo 1, which has a built-in picture, and photo 5, which has none,
        // so one load shows both the fallback and the lost selection.
        Loaded t({1, 1, 0, 0, 0, 1, 0, 0});
        const Bytes file = MakePhotoFile({.width = width, .height = height});
        WriteBytes(t.Folder() / "Player2.zbk", file);
        WriteBytes(t.Folder() / "Player6.zbk", file);
        t.Load();
        QVERIFY(t.photos.image[5].isNull());
        QVERIFY(t.photos.packed[5].empty());
        QCOMPARE(t.doc.settings.player[5], 0);
        // Photo 1 falls back to its built-in picture.
        QCOMPARE(t.photos.image[1].size(), QSize(128, 128));
        // The rejected file's bytes must not stay behind in packed next to the built-in image.
        QVERIFY(t.photos.packed[1] != Bytes(file.begin() + 14, file.end()));
        QCOMPARE(t.doc.settings.player[1], 1);
        QVERIFY(t.messages().empty());
    }

    void theFileHeaderIsNotChecked() {
        Loaded t({1, 0, 1, 0, 0, 0, 0, 0});
        Bytes file = MakePhotoFile(kPhoto);
        // This overwrites the BM mark and also the stored pixel offset. The pixels still come out
        // right, so their position has to follow from the data after these 14 bytes.
        std::fill(file.begin(), file.begin() + 14, std::uint8_t{'Z'});
        WriteBytes(t.Folder() / "Player3.zbk", file);
        t.Load();
        QVERIFY(ShowsCraftedPixels(t.photos.image[2], kPhoto));
        QCOMPARE(t.doc.settings.player[2], 1);
    }

    void aReadErrorIsReportedOnceAndFallsBack() {
        Loaded t({1, 0, 0, 0, 1, 0, 0, 0});
        // Regular files whose reading fails: address 0 of our own memory cannot be read.
        std::filesystem::create_symlink("/proc/self/mem", t.Folder() / "Player1.zbk");
        std::filesystem::create_symlink("/proc/self/mem", t.Folder() / "Player5.zbk");
        t.Load();
        // One message for each of the two unreadable files. A missing file or one of the wrong
        // size stays silent, but a failed read does not.
        QCOMPARE(t.messages(), (Messages{"Failed to open document.", "Failed to open document."}));
        QCOMPARE(t.photos.image[0].size(), QSize(128, 128));
        QVERIFY(!t.photos.packed[0].empty());
        QVERIFY(t.photos.image[4].isNull());
        QVERIFY(t.photos.packed[4].empty());
        QCOMPARE(t.doc.settings.player, (Players{1, 0, 0, 0, 0, 0, 0, 0}));
    }

    // Folders and pipes under every photo name: all absent, silently, the built-ins stand in.
    void whatIsNotARegularFileIsSilentlyAbsent() {
        Loaded t({1, 1, 0, 0, 1, 0, 0, 0});
        for (int n = 1; n <= 8; ++n) {
            const auto path = t.Folder() / ("Player" + std::to_string(n) + ".zbk");
            // Odd numbers become folders and even ones pipes, so of the selected photos 0 and 4
            // meet a folder and 1 meets a pipe.
            if (n % 2 == 1) {
                std::filesystem::create_directory(path);
            } else {
                QCOMPARE(mkfifo(path.c_str(), 0600), 0);
            }
        }
        // An idle writer on one pipe: reading it would find nothing and no end.
        const int writer = ::open((t.Folder() / "Player2.zbk").c_str(), O_RDWR | O_NONBLOCK);
        QVERIFY(writer >= 0);
        t.Load();
        ::close(writer);
        QVERIFY(t.messages().empty());
        for (int i : {0, 1}) {
            QCOMPARE(t.photos.image[i].size(), QSize(128, 128));
            QVERIFY(!t.photos.packed[i].empty());
        }
        QVERIFY(t.photos.image[4].isNull());
        QCOMPARE(t.doc.settings.player, (Players{1, 1, 0, 0, 0, 0, 0, 0}));
    }

    void brokenFilesFallBack_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("messages");
        // QByteArray copies the bytes here, so the row stays valid after the local vector is gone.
        const auto bytes = [](const PhotoRecipe& recipe) {
            const Bytes b = MakePhotoFile(recipe);
            return QByteArray(reinterpret_cast<const char*>(b.data()),
                              static_cast<qsizetype>(b.size()));
        };
        QTest::newRow("shorter than the file header") << QByteArray("BM1234") << QStringList{};
        // Exactly 14 bytes: the file header is complete and nothing follows it.
        QTest::newRow("only the file header") << QByteArray(14, 'B') << QStringList{};
        // A single missing byte at the end is enough to reject the whole picture.
        QTest::newRow("truncated pixels") << bytes({.cutBytes = 1}) << QStringList{};
        QTest::newRow("width -128") << bytes({.width = -128}) << QStringList{};
        // The bitmap format uses a negative height for rows stored top down; here it is rejected
        // just like a negative width.
        QTest::newRow("height -128") << bytes({.height = -128}) << QStringList{};
        // At the 32-bit limit even a small addition wraps: 0xFFFFFFFF plus a 1024-byte colour
        // table would give 1023 in 32-bit arithmetic.
        QTest::newRow("header size 0xFFFFFFFF")
            << bytes({.headerSize = 0xFFFFFFFF}) << QStringList{};
        QTest::newRow("compressed") << bytes({.compression = 1}) << QStringList{};
        // Pixels of 8 bits can address 256 colours, so 300 is too many. This is the only row that
        // expects a message.
        QTest::newRow("300 colours")
            << bytes({.coloursUsed = 300}) << QStringList{"Could not create logical palette"};
    }
    void brokenFilesFallBack() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, messages);
        Loaded t({1, 1, 0, 0, 0, 1, 0, 0});
        WriteBytes(t.Folder() / "Player2.zbk", Bytes(file.begin(), file.end()));
        WriteBytes(t.Folder() / "Player6.zbk", Bytes(file.begin(), file.end()));
        t.Load();
        QStringList shown;
        for (const std::string& m : t.messages()) {
            shown << QString::fromStdString(m);
        }
        QCOMPARE(shown, messages + messages); // once for each of the two broken files
        Loaded reference;
        // The reference never calls Load. LoadBuiltInPhoto returns the image and also fills
        // reference.photos.packed[1], so it has to run before the packed bytes are compared below.
        const QImage builtIn = tolvix::LoadBuiltInPhoto(reference.doc, reference.photos, 1);
        QCOMPARE(t.photos.image[1], builtIn);
        QVERIFY(t.photos.packed[1] == reference.photos.packed[1]);
        QVERIFY(t.photos.image[5].isNull());
        QVERIFY(t.photos.packed[5].empty());
        QCOMPARE(t.doc.settings.player[1], 1);
        QCOMPARE(t.doc.settings.player[5], 0);
    }

    void anOversizedFileIsIgnoredUnread() {
        Loaded t({1, 0, 0, 0, 0, 1, 0, 0});
        const auto path = t.Folder() / "Player6.zbk";
        WriteBytes(path, MakePhotoFile(kPhoto));
        // The front of the file is the same photo that aPlayerFileOfTheRightSizeIsUsed accepts;
        // what sets it apart is a length one byte over the limit.
        std::filesystem::resize_file(path, tolvix::kMaxPhotoFileBytes + 1); // sparse tail
        t.Load();
        QVERIFY(t.photos.image[5].isNull());
        QCOMPARE(t.doc.settings.player[5], 0);
        QVERIFY(t.messages().empty());
    }

    void theComputerFileIsNeverRead() {
        Loaded t;
        WriteBytes(t.Folder() / "Computer.zbk", MakePhotoFile(kPhoto));
        t.Load();
        Loaded reference;
        // Picture 8 must equal the built-in one although a usable photo lies in the folder under
        // the computer's name.
        QCOMPARE(t.photos.image[8], tolvix::LoadBuiltInPhoto(reference.doc, reference.photos, 8));
    }

    void generatedPicturesParse_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("side");
        for (const char* token : {"token_red", "token_cyan", "token_yellow", "token_magenta"}) {
            QTest::newRow(token) << QString(token) << 48;
        }
        for (const char* photo : {"photo0", "photo1", "photo2", "photo3", "computer"}) {
            QTest::newRow(photo) << QString(photo) << 128;
        }
        QTest::newRow("emblem") << QString("emblem") << 32;
        QTest::newRow("icon") << QString("icon") << 64;
        for (const char* icon :
             {"colours_icon0", "colours_icon1", "colours_icon2", "colours_icon3"}) {
            QTest::newRow(icon) << QString(icon) << 32;
        }
    }
    void generatedPicturesParse() {
        QFETCH(QString, name);
        QFETCH(int, side);
        const Bytes file = ReadResource(":/assets/" + name + ".bmp");
        // A failed check returns from the test, so file[0] below is not read from an empty vector.
        QVERIFY2(!file.empty(), "resource missing");
        QCOMPARE(file[0], std::uint8_t{'B'});
        QCOMPARE(file[1], std::uint8_t{'M'});
        const auto packed = tolvix::PackedImageOfFile(file);
        QVERIFY(packed.has_value());
        const auto header = tolvix::ReadPackedHeader(*packed);
        QVERIFY(header.has_value());
        // 40 bytes is the size of a BITMAPINFOHEADER, and 256 colours are as many as 8-bit pixels
        // can address. The palette made from the same bytes must have that count too.
        QCOMPARE(header->headerSize, 40u);
        QCOMPARE(header->bitCount, 8);
        QCOMPARE(header->colourCount, 256u);
        const auto decoded = tolvix::DecodePackedImage(*packed);
        QVERIFY(decoded.has_value());
        QCOMPARE(decoded->width, side);
        QCOMPARE(decoded->height, side);
        QCOMPARE(tolvix::MakePhotoPalette(*packed)->count(), std::size_t{256});
    }

    void tokenTilesAreBevelledInTheirColour_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<uint>("full");
        QTest::addColumn<uint>("shade");
        // The shade halves each lit colour channel, 0xFF to 0x80, and leaves alpha at 0xFF: red
        // 0xFFFF0000 becomes 0xFF800000.
        QTest::newRow("red") << QString("token_red") << 0xFFFF0000u << 0xFF800000u;
        QTest::newRow("cyan") << QString("token_cyan") << 0xFF00FFFFu << 0xFF008080u;
        QTest::newRow("yellow") << QString("token_yellow") << 0xFFFFFF00u << 0xFF808000u;
        QTest::newRow("magenta") << QString("token_magenta") << 0xFFFF00FFu << 0xFF800080u;
    }
    void tokenTilesAreBevelledInTheirColour() {
        QFETCH(QString, name);
        QFETCH(uint, full);
        QFETCH(uint, shade);
        const Bytes file = ReadResource(":/assets/" + name + ".bmp");
        const auto decoded = tolvix::DecodePackedImage(*tolvix::PackedImageOfFile(file));
        QVERIFY(decoded.has_value());
        // Tiles are 48 pixels wide and high, so (24, 24) is in the middle, while 1 and 46 lie one
        // pixel inside the edges at 0 and 47.
        QCOMPARE(decoded->Pixel(24, 24), full);
        QCOMPARE(decoded->Pixel(24, 1), 0xFFFFFFFFu); // top and left: white highlight
        QCOMPARE(decoded->Pixel(1, 24), 0xFFFFFFFFu);
        QCOMPARE(decoded->Pixel(24, 46), shade); // bottom and right: half intensity
        QCOMPARE(decoded->Pixel(46, 24), shade);
    }
};

// The class is declared in a .cpp file, so the moc file has to be included after it for Q_OBJECT
// to link.
QTEST_MAIN(PhotoLoaderTest)
#include "photo_loader_test.moc"
