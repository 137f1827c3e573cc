#pragma once
// The library's namespaces sit under tonegrid:: (tonegrid::spaces,
// tonegrid::colourtext, tonegrid::contrast, tonegrid::vision,
// tonegrid::names), as its CMake targets do. Code written against the
// earlier top-level names still compiles through these aliases, with a
// deprecation warning; new code names tonegrid::.
namespace tonegrid::spaces {
}
namespace tonegrid::colourtext {
}
namespace tonegrid::contrast {
}
namespace tonegrid::vision {
}
namespace tonegrid::names {
}

namespace [[deprecated("use tonegrid::spaces")]] spaces {
using namespace tonegrid::spaces;
}
namespace [[deprecated("use tonegrid::colourtext")]] colourtext {
using namespace tonegrid::colourtext;
}
namespace [[deprecated("use tonegrid::contrast")]] contrast {
using namespace tonegrid::contrast;
}
namespace [[deprecated("use tonegrid::vision")]] vision {
using namespace tonegrid::vision;
}
namespace [[deprecated("use tonegrid::names")]] names {
using namespace tonegrid::names;
}
