#pragma once

// INI files shared with the old program's world: Windows-1254, CRLF, "\" taken
// literally, ";" a comment only at the start of a line, sections and keys found
// without regard to letter case. Lines, order and comments survive a write.

#include <QString>
#include <QStringList>

namespace pdks {

class IniFile
{
public:
    IniFile() = default;
    // False when the file cannot be read; the object is then empty.
    bool load(const QString &path);
    void parse(const QByteArray &bytes);
    // Never leaves a half-written file: on failure the old one is kept and
    // *error (when given) says why.
    bool save(const QString &path, QString *error = nullptr) const;
    QByteArray toBytes() const;

    bool contains(const QString &section, const QString &key) const;
    QString value(const QString &section, const QString &key, const QString &def = {}) const;
    void setValue(const QString &section, const QString &key, const QString &value);
    QStringList sections() const;
    QStringList keys(const QString &section) const;
    const QStringList &lines() const { return m_lines; }

private:
    int findKey(const QString &section, const QString &key, int *sectionEnd = nullptr) const;
    QStringList m_lines;
};

} // namespace pdks
