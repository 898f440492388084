#pragma once

#include <QString>
#include <QStringList>

namespace album {

class Project;

// Package files below `folder`, depth-first, each folder's entries sorted by
// name, a sub-folder listed where it is met in that order. Only names ending
// in ".rar" or ".RAR" exactly count. Paths are folder + "/" + name.
QStringList ListPackageFiles(const QString &folder);

// The numbering line of template k (from 1): "k=   2(k-1)   2(k-1)+1".
QString TemplateNumberingLine(int k);

// Wipes the parameter scratch folder, lists the parameter and animation
// packages and pairs them in listing order into the project's package lists.
// Packages left without a partner are skipped, each with a line on standard
// error; they are returned.
QStringList ScanTemplatePackages(Project &project);

}  // namespace album
