// Anchors the theme's compiled resources (qdarkstyle's icons) in this library.
namespace zantor { int themeResourcesAnchor = 0; }
