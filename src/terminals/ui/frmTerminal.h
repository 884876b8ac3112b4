/*
 * Declares the terminal definition window; its controls are public, and its record editing goes
 * through the EditScheme pointer.
 */
#pragma once

// The terminal definition window ("Terminal Tanımlama").

#include "common/ui/mdi.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace pdks {

class EditScheme;

class frmTerminal : public OpenOnceWindow<frmTerminal>
{
    Q_OBJECT
public:
    explicit frmTerminal(QWidget *parent = nullptr);

    QListWidget *Terminallist;
    QLineEdit *txtTerminalno;
    QLineEdit *txtTerminaladi;
    QLineEdit *txtIletisimYolu;
    QListWidget *listTerminalModeli;
    QPushButton *Command1; // "Gözat..."
    EditScheme *scheme;

private:
    void fillModels();
    QString selectedModel() const;
    void setFieldsEnabled(bool on);
    // True while code fills or sets the model list, so those changes are not taken as edits.
    bool m_filling = false;
};

} // namespace pdks
