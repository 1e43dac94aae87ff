#pragma once

// The two Windows picture formats a chart can be saved in: the 16-bit Windows metafile (.wmf, with an
// Aldus placeable header) and the enhanced metafile (.emf), which the clipboard carries.
enum class MetafileFormat { Wmf, Emf };
