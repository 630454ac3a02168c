// Putting a question to a plug-in or a handler that may not be there.
#pragma once

namespace TevGis::Data {

// The plug-in's answer, or 0 when there is no plug-in.
template <class Plugin, class Answer, class... Parameters, class... Arguments>
Answer Ask(Plugin* plugin, Answer (Plugin::*question)(Parameters...), Arguments&&... arguments) {
    return plugin ? (plugin->*question)(arguments...) : Answer();
}

}  // namespace TevGis::Data
