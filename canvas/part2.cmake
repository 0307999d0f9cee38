# Tools, selection, clipboard and the in-between control of TavxControls.
target_sources(TavxControls PRIVATE
  InBlitween.cpp InBlitween.h
  PieceStamp.cpp PieceStamp.h
)
target_sources(TavxControls PRIVATE
  CanvasInput.cpp CanvasInput.h
  CanvasTools.cpp
  CanvasSelection.cpp
  CanvasClipboard.cpp
  ToolCursors.cpp ToolCursors.h
)
