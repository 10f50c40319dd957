#pragma once

#include <QString>

namespace plotane::curves {

// Why a formula of x typed in a dialog does not compile, as the sentence
// "Erreur de syntaxe dans la fonction " + name + " = " + text + " : " + reason;
// empty when it compiles or is empty.
QString SyntaxErrorMessage(const QString& name, const QString& typed);

} // namespace plotane::curves
