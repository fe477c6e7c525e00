#include "OutputTestSupport.h"
#include "UiTestSupport.h"
#include "WindowTestSupport.h"
#include "XKeyboard.h"

#include "Program.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

// The program's dialogs as the X server shows them on the screen, against what Qt paints in them.
namespace {
xcb_connection_t* Connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_window_t Root() { return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root; }

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;
template <typename Reply> ReplyPtr<Reply> Owned(Reply* reply) { return {reply, &std::free}; }

// The screen's pixels within `area`, of a depth-24 screen of 32-bit pixels in the byte order of
// this machine, as Xvfb's and the usual desktop's are; null otherwise. Read from the root window,
// as a screenshot of the desktop takes them.
QImage ScreenArea(const QRect& area) {
    xcb_connection_t* connection = Connection();
    const auto reply = Owned(
        xcb_get_image_reply(connection,
                            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, Root(), area.x(),
                                          area.y(), area.width(), area.height(), ~0u),
                            nullptr));
    const int bytes = area.width() * area.height() * 4;
    if (!reply || reply->depth != 24 || xcb_get_image_data_length(reply.get()) != bytes ||
        xcb_get_setup(connection)->image_byte_order !=
            (QSysInfo::ByteOrder == QSysInfo::LittleEndian ? XCB_IMAGE_ORDER_LSB_FIRST
                                                           : XCB_IMAGE_ORDER_MSB_FIRST)) {
        return {};
    }
    return QImage(xcb_get_image_data(reply.get()), area.width(), area.height(), area.width() * 4,
                  QImage::Format_RGB32)
        .copy();
}

// Where a window's contents are on the screen, in the screen's pixels.
QRect ScreenGeometry(const QWidget& window) {
    xcb_connection_t* connection = Connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto size =
        Owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    const auto place = Owned(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, id, Root(), 0, 0), nullptr));
    if (!size || !place) {
        return {};
    }
    return {place->dst_x, place->dst_y, size->width, size->height};
}

// A dialog as the screen showed it.
struct SeenOnScreen {
    const char* className = nullptr;
    // The screen where the dialog's contents are, and those contents as Qt paints them.
    QImage screen;
    QImage painted;
    // The screen round the main window and the dialog with their frames, as a person sees them.
    QImage desktop;
    QColor background;
    QColor text;
};

// While it lives, takes the first modal dialog that opens from the screen once the screen shows
// there what Qt paints in it (or after five seconds: a dialog may still be being drawn, a text
// cursor blinks), and closes it.
class DialogTaker {
public:
    explicit DialogTaker(const QWidget& mainWindow) {
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, [this, &mainWindow] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                m_poll.stop();
                Take(*dialog, mainWindow);
                dialog->reject();
            }
        });
        m_poll.start();
    }
    const SeenOnScreen& Seen() const { return m_seen; }

private:
    void Take(QDialog& dialog, const QWidget& mainWindow) {
        m_seen.className = dialog.metaObject()->className();
        // Whether they came to agree is the test's to check.
        static_cast<void>(QTest::qWaitFor(
            [&] {
                m_seen.painted = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
                m_seen.screen = ScreenArea(ScreenGeometry(dialog));
                return m_seen.screen == m_seen.painted;
            },
            5000));
        const QRect around = mainWindow.frameGeometry().united(dialog.frameGeometry());
        m_seen.desktop = ScreenArea(around.intersected(dialog.screen()->geometry()));
        m_seen.background = dialog.palette().color(QPalette::Window);
        m_seen.text = dialog.palette().color(QPalette::WindowText);
    }

    QTimer m_poll;
    SeenOnScreen m_seen;
};

// The colours of a picture, each with the count of its pixels.
QHash<QRgb, int> Colours(const QImage& picture) {
    QHash<QRgb, int> colours;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            ++colours[line[x] | 0xff000000u];
        }
    }
    return colours;
}

int Distance(QRgb one, QRgb other) {
    const int red = qRed(one) - qRed(other);
    const int green = qGreen(one) - qGreen(other);
    const int blue = qBlue(one) - qBlue(other);
    return red * red + green * green + blue * blue;
}

// How many of the pixels are nearer the text's colour than the background's: letters, lines
// and icons drawn on it.
int Inked(const QHash<QRgb, int>& colours, QColor text, QColor background) {
    int inked = 0;
    for (auto colour = colours.cbegin(); colour != colours.cend(); ++colour) {
        if (Distance(colour.key(), text.rgb()) < Distance(colour.key(), background.rgb())) {
            inked += colour.value();
        }
    }
    return inked;
}

enum class Dialog { ErrorBox, PrintPreview };

// Opens the dialog as a person does, from the keyboard or with the mouse.
void Open(Dialog dialog, const TFormMain& window) {
    if (dialog == Dialog::ErrorBox) {
        // An emptied amount field is refused as the focus leaves it.
        ui::Click(Control(window, "ENetEarnings"));
        ui::Press(Qt::Key_End);
        ui::Press(Qt::Key_Home, Qt::ShiftModifier);
        ui::Press(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
        ui::PressTab();
    } else {
        ui::Click(Control(window, "BPrint"));
    }
}
} // namespace

Q_DECLARE_METATYPE(Dialog)

class ScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init() { m_window = StartWindow(); }
    void cleanup() { m_window.reset(); }

    void dialogShowsOnScreenWhatQtPaints_data();
    void dialogShowsOnScreenWhatQtPaints();

private:
    std::unique_ptr<TFormMain> m_window;
};

void ScreenTest::initTestCase() {
    if (!xkeys::OnXServer()) {
        QSKIP("reads the screen of an X server: runs on the xcb platform only");
    }
    SetUpApplication(*qApp);
    UseThisBuildsPrintingModule();
}

void ScreenTest::dialogShowsOnScreenWhatQtPaints_data() {
    QTest::addColumn<Dialog>("dialog");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("name");
    QTest::newRow("error box") << Dialog::ErrorBox << QStringLiteral("QMessageBox")
                               << QStringLiteral("error-box");
    QTest::newRow("print preview") << Dialog::PrintPreview << QStringLiteral("QPrintPreviewDialog")
                                   << QStringLiteral("print-preview");
}

// The dialogs open over the main window, whose contents lie round theirs: the case in which
// `xwd -root` shows a black dialog although the screen holds its picture.
void ScreenTest::dialogShowsOnScreenWhatQtPaints() {
    QFETCH(Dialog, dialog);
    QFETCH(QString, className);
    QFETCH(QString, name);
    DialogTaker taker(*m_window);
    Open(dialog, *m_window);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    const SeenOnScreen& seen = taker.Seen();
    QCOMPARE(QString::fromLatin1(seen.className), className);

    // For a person to look at, beside the test.
    QVERIFY(!seen.desktop.isNull());
    QVERIFY(seen.desktop.save(QCoreApplication::applicationDirPath() +
                              QStringLiteral("/screen-%1.png").arg(name)));

    QVERIFY(!seen.screen.isNull());
    QCOMPARE(seen.screen.size(), seen.painted.size());
    QVERIFY2(seen.screen == seen.painted, "the screen shows other pixels than Qt paints");
    // And that is no empty or black area: the dialog's background is there, with letters, lines
    // and icons drawn on it in the shades of their smoothed edges.
    const QHash<QRgb, int> colours = Colours(seen.screen);
    QVERIFY(colours.contains(seen.background.rgb()));
    QVERIFY2(colours.size() >= 32, qPrintable(QString::number(colours.size())));
    const int inked = Inked(colours, seen.text, seen.background);
    QVERIFY2(inked >= 200, qPrintable(QString::number(inked)));
}

QTEST_MAIN(ScreenTest)
#include "ScreenTest.moc"
