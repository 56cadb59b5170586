#pragma once
// The PDF tools of the tests (poppler-utils): a PDF's text and page count.
#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QStringList>
#include <QtGui/QImage>
#include <string>

namespace report_tools {

// The program's standard output; "" when it could not run or failed.
inline std::string Run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput().toStdString();
}

inline std::string PdfText(const std::string& file)
{
    return Run("pdftotext", {"-layout", QString::fromStdString(file), "-"});
}

// One field of pdfinfo's answer ("Pages", "Page size"), "" when missing.
inline std::string PdfInfo(const std::string& file, const std::string& key)
{
    const std::string info = Run("pdfinfo", {QString::fromStdString(file)});
    const std::size_t at = info.find(key + ":");
    if (at == std::string::npos)
        return {};
    std::size_t from = info.find_first_not_of(' ', at + key.size() + 1);
    return info.substr(from, info.find('\n', from) - from);
}

// With SCALEMGR_REPORT_PNG_DIR set, the picture goes there to be looked at.
inline void SaveForLooking(const QImage& image, const QString& name)
{
    if (qEnvironmentVariableIsSet("SCALEMGR_REPORT_PNG_DIR"))
        image.save(QDir(qEnvironmentVariable("SCALEMGR_REPORT_PNG_DIR")).filePath(name + ".png"));
}

} // namespace report_tools
