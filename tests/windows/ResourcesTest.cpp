// What Windows reads from sekvora.exe without running it: the version information that
// Explorer's properties and the list of installed programs show, the manifest that the loader
// applies (common controls 6, no elevation, the DPI of each monitor) and the icon in the sizes
// Explorer and the task bar ask for. The program is SEKVORA_PROGRAM; the test runs under wine.
#include <QTest>
#include <QXmlStreamReader>

#include <windows.h>

#include <set>
#include <vector>

namespace {
std::wstring ProgramPath() { return qEnvironmentVariable("SEKVORA_PROGRAM").toStdWString(); }

std::vector<char> VersionInfo() {
    const std::wstring path = ProgramPath();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    std::vector<char> data(size);
    if (size == 0 || !GetFileVersionInfoW(path.c_str(), 0, size, data.data())) {
        data.clear();
    }
    return data;
}

QString VersionString(const std::vector<char>& info, const QString& name) {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring key = (QStringLiteral("\\StringFileInfo\\040504B0\\") + name).toStdWString();
    if (!VerQueryValueW(info.data(), key.c_str(), &value, &length) || length == 0) {
        return QStringLiteral("<missing>");
    }
    return QString::fromWCharArray(static_cast<const wchar_t*>(value)).left(int(length) - 1);
}

// The module as data: its resources only, nothing of it runs.
class ResourceModule {
public:
    ResourceModule()
        : m_module(LoadLibraryExW(ProgramPath().c_str(), nullptr,
                                  LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
    ~ResourceModule() {
        if (m_module) {
            FreeLibrary(m_module);
        }
    }
    ResourceModule(const ResourceModule&) = delete;
    ResourceModule& operator=(const ResourceModule&) = delete;

    QByteArray Resource(const wchar_t* name, const wchar_t* type) const {
        HRSRC resource = m_module ? FindResourceW(m_module, name, type) : nullptr;
        HGLOBAL loaded = resource ? LoadResource(m_module, resource) : nullptr;
        if (!loaded) {
            return {};
        }
        return QByteArray(static_cast<const char*>(LockResource(loaded)),
                          int(SizeofResource(m_module, resource)));
    }

    // The names of every resource of a type.
    std::vector<std::wstring> Names(const wchar_t* type) const {
        std::vector<std::wstring> names;
        if (m_module) {
            EnumResourceNamesW(
                m_module, type,
                [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found) -> BOOL {
                    auto& list = *reinterpret_cast<std::vector<std::wstring>*>(found);
                    list.push_back(IS_INTRESOURCE(name) ? L"#" + std::to_wstring(quintptr(name))
                                                        : std::wstring(name));
                    return TRUE;
                },
                reinterpret_cast<LONG_PTR>(&names));
        }
        return names;
    }

private:
    HMODULE m_module;
};

// An attribute of the first element of that name, or a null string.
QString ManifestAttribute(const QByteArray& manifest, const QString& element,
                          const QString& attribute, const QString& where = {},
                          const QString& whereValue = {}) {
    QXmlStreamReader reader(manifest);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == element &&
            (where.isEmpty() || reader.attributes().value(where) == whereValue)) {
            return reader.attributes().value(attribute).toString();
        }
    }
    return {};
}

QString ManifestText(const QByteArray& manifest, const QString& element) {
    QXmlStreamReader reader(manifest);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == element) {
            return reader.readElementText();
        }
    }
    return {};
}
} // namespace

class ResourcesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void versionNumbers();
    void versionTexts_data();
    void versionTexts();
    void manifest();
    void icon();
};

void ResourcesTest::initTestCase() { QVERIFY(!ProgramPath().empty()); }

void ResourcesTest::versionNumbers() {
    const std::vector<char> info = VersionInfo();
    QVERIFY(!info.empty());
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    QVERIFY(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    QCOMPARE(fixed->dwSignature, DWORD(0xFEEF04BD));
    // 1.0.0.0: major and minor in the high word, build and revision in the low one.
    QCOMPARE(fixed->dwFileVersionMS, DWORD(0x00010000));
    QCOMPARE(fixed->dwFileVersionLS, DWORD(0));
    QCOMPARE(fixed->dwProductVersionMS, DWORD(0x00010000));
    QCOMPARE(fixed->dwProductVersionLS, DWORD(0));
    QCOMPARE(fixed->dwFileType, DWORD(VFT_APP));
    QCOMPARE(fixed->dwFileFlags & fixed->dwFileFlagsMask, DWORD(0)); // no debug or pre-release

    // The one language of the texts: Czech, in Unicode.
    WORD* translation = nullptr;
    QVERIFY(VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation",
                           reinterpret_cast<void**>(&translation), &length));
    QCOMPARE(length, UINT(4));
    QCOMPARE(translation[0], WORD(0x0405));
    QCOMPARE(translation[1], WORD(1200));
}

void ResourcesTest::versionTexts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("company") << "CompanyName"
                             << "Valmor software";
    QTest::newRow("product") << "ProductName"
                             << "Sekvora";
    QTest::newRow("file version") << "FileVersion"
                                  << "1.0.0.0";
    QTest::newRow("product version") << "ProductVersion"
                                     << "1.0.0.0";
    QTest::newRow("file name") << "OriginalFilename"
                               << "sekvora.exe";
    QTest::newRow("description") << "FileDescription"
                                 << QString::fromUtf8("Kalkula\u010Dka sr\u00E1\u017Eek ze mzdy");
}

void ResourcesTest::versionTexts() {
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(VersionString(VersionInfo(), name), expected);
}

void ResourcesTest::manifest() {
    const ResourceModule module;
    // The loader reads the manifest of a program from resource 1 of type 24.
    const QByteArray manifest = module.Resource(MAKEINTRESOURCEW(1), RT_MANIFEST);
    QVERIFY(!manifest.isEmpty());
    const QString commonControls = QStringLiteral("Microsoft.Windows.Common-Controls");
    QCOMPARE(ManifestAttribute(manifest, "assemblyIdentity", "version", "name", commonControls),
             QStringLiteral("6.0.0.0"));
    QCOMPARE(
        ManifestAttribute(manifest, "assemblyIdentity", "publicKeyToken", "name", commonControls),
        QStringLiteral("6595b64144ccf1df"));
    QCOMPARE(ManifestAttribute(manifest, "requestedExecutionLevel", "level"),
             QStringLiteral("asInvoker"));
    QCOMPARE(ManifestAttribute(manifest, "requestedExecutionLevel", "uiAccess"),
             QStringLiteral("false"));
    // Windows 10 1703 and later read the first, older ones the second.
    QCOMPARE(ManifestText(manifest, "dpiAwareness"), QStringLiteral("PerMonitorV2, PerMonitor"));
    QCOMPARE(ManifestText(manifest, "dpiAware"), QStringLiteral("true/pm"));
}

// One icon group, whose sizes include Explorer's small, large and extra-large icons and the
// 256-pixel one of its biggest views (stored as 0).
void ResourcesTest::icon() {
    const ResourceModule module;
    const std::vector<std::wstring> groups = module.Names(RT_GROUP_ICON);
    QCOMPARE(groups.size(), std::size_t(1));
    const QByteArray group = module.Resource(groups.front().c_str(), RT_GROUP_ICON);
    // GRPICONDIR: reserved, type 1, count; then 14-byte entries beginning with the width.
    QVERIFY(group.size() >= 6);
    const int count = quint8(group[4]) | quint8(group[5]) << 8;
    QCOMPARE(group.size(), 6 + 14 * count);
    std::set<int> widths;
    for (int i = 0; i < count; ++i) {
        const int width = quint8(group[6 + 14 * i]);
        widths.insert(width == 0 ? 256 : width);
    }
    for (int size : {16, 32, 48, 256}) {
        QVERIFY2(widths.count(size), qPrintable(QStringLiteral("no %1-pixel icon").arg(size)));
    }
}

QTEST_APPLESS_MAIN(ResourcesTest)
#include "ResourcesTest.moc"
