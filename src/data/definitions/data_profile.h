// Reads a data profile, the XML document that lists the data definitions.
#pragma once

#include "host/os/cstring.h"

namespace TevGis::Data {

class CDataConfiguration;
class CDataDefinitionRepository;

// Adds the definitions that this module serves itself, bound to the configuration's readers and writers. Throws a
// ConfigurationFileException* when the text is damaged, or the root or its version is wrong.
void ReadDataProfile(const CString& text, const CDataConfiguration& configuration,
                     CDataDefinitionRepository& repository);

}  // namespace TevGis::Data
