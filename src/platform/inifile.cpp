/*
 * Holds an INI file as its list of lines, decoded from Windows-1254 and split at CR, LF or CRLF,
 * and answers each lookup by scanning those lines again, sorting each into a section header, a
 * comment or a key line. setValue edits or inserts single lines, so every other line keeps its
 * text and place; toBytes joins them with CRLF and encodes them back, and save hands those bytes
 * to writeFileAtomic.
 */
#include "platform/inifile.h"

#include "platform/textcodec.h"

namespace pdks {

namespace {

bool isSection(const QString &line, QString *name = nullptr)
{
    const QString t = line.trimmed();
    // A header is any trimmed line framed by brackets; "[]" names an empty section.
    if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) {
        if (name)
            *name = t.mid(1, t.size() - 2).trimmed();
        return true;
    }
    return false;
}

bool isComment(const QString &line)
{
    return line.trimmed().startsWith(QLatin1Char(';'));
}

bool splitKey(const QString &line, QString *key, QString *value)
{
    if (isComment(line) || isSection(line))
        return false;
    // The first '=' splits: "a=b=c" gives key "a" and value "b=c"; a line without '=' is no key.
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return false;
    *key = line.left(eq).trimmed();
    if (value)
        *value = line.mid(eq + 1).trimmed();
    return true;
}

} // namespace

bool IniFile::load(const QString &path)
{
    m_lines.clear();
    auto bytes = readFileBytes(path);
    if (!bytes)
        return false;
    parse(*bytes);
    return true;
}

void IniFile::parse(const QByteArray &bytes)
{
    m_lines = textLines(fromCp1254(bytes));
}

QByteArray IniFile::toBytes() const
{
    QString text;
    for (const QString &l : m_lines)
        text += l + QLatin1String("\r\n");
    return toCp1254(text);
}

bool IniFile::save(const QString &path, QString *error) const
{
    return writeFileAtomic(path, toBytes(), error);
}

int IniFile::findKey(const QString &section, const QString &key, int *sectionEnd) const
{
    bool inSection = false;
    if (sectionEnd)
        *sectionEnd = -1;
    for (int i = 0; i < m_lines.size(); ++i) {
        QString name;
        if (isSection(m_lines[i], &name)) {
            if (inSection)
                return -1; // a later section of the same name is not searched
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            if (inSection && sectionEnd)
                *sectionEnd = i + 1;
            continue;
        }
        if (!inSection)
            continue;
        QString k;
        if (splitKey(m_lines[i], &k, nullptr)) {
            if (k.compare(key, Qt::CaseInsensitive) == 0)
                return i;
        }
        // The insertion point follows the section's last line that is not blank (comments count),
        // so trailing blank lines stay after a new key: for "[A]", "x=1", "", "[B]" it is 2.
        if (sectionEnd && !m_lines[i].trimmed().isEmpty())
            *sectionEnd = i + 1;
    }
    return -1;
}

bool IniFile::contains(const QString &section, const QString &key) const
{
    return findKey(section, key) >= 0;
}

QString IniFile::value(const QString &section, const QString &key, const QString &def) const
{
    const int i = findKey(section, key);
    if (i < 0)
        return def;
    QString k, v;
    splitKey(m_lines[i], &k, &v);
    return v;
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    int end = -1;
    const int i = findKey(section, key, &end);
    if (i >= 0) {
        const int eq = m_lines[i].indexOf(QLatin1Char('='));
        // Everything up to and including '=' is kept, the key's spelling too: "Key = old" becomes
        // "Key =" followed by the new value.
        m_lines[i] = m_lines[i].left(eq + 1) + value;
        return;
    }
    const QString line = key + QLatin1Char('=') + value;
    // With no section of that name, a header and the key are appended at the end.
    if (end < 0) {
        m_lines << QLatin1Char('[') + section + QLatin1Char(']') << line;
        return;
    }
    m_lines.insert(end, line);
}

QStringList IniFile::sections() const
{
    QStringList out;
    for (const QString &l : m_lines) {
        QString name;
        if (isSection(l, &name))
            out << name;
    }
    return out;
}

QStringList IniFile::keys(const QString &section) const
{
    QStringList out;
    bool in = false;
    for (const QString &l : m_lines) {
        QString name;
        if (isSection(l, &name)) {
            in = name.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        QString k;
        if (in && splitKey(l, &k, nullptr))
            out << k;
    }
    return out;
}

} // namespace pdks
