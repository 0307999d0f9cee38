# The second half of the kit's controls.
target_sources(tavpim PRIVATE
  Line3D.cpp EllipseButton.cpp SwitchButton.cpp MaxBox.cpp OptionsButton.cpp MouseOut.cpp TitlebarCtrl.cpp cpvSlider.cpp frmValueTip.cpp BarGauge.cpp SliderMulti.cpp AngleText.cpp ScrollCntr.cpp)
