#pragma once

#include <QtGlobal>

// The names behind the software-type and software-variant codes of the base
// controller. Both return nullptr for a code the table does not know.
namespace SoftwareNames {

const char *variantName(quint32 code);
const char *typeName(quint32 code);
int variantCount();

} // namespace SoftwareNames
