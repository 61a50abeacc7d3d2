/*
 * Makes a temporary folder the current directory and restores the previous one before the folder
 * is deleted.
 */
#include "support/TempInstallation.h"

namespace tolvane::test {

TempInstallation::TempInstallation() : m_previous(QDir::currentPath())
{
    QDir::setCurrent(m_dir.path());
}

TempInstallation::~TempInstallation()
{
    QDir::setCurrent(m_previous);
}

} // namespace tolvane::test
