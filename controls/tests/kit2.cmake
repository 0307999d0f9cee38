# Tests of the second half of the kit's controls.
foreach(control Line3D EllipseButton SwitchButton MaxBox OptionsButton MouseOut TitlebarCtrl cpvSlider BarGauge SliderMulti AngleText ScrollCntr)
  movalo_add_test(NAME test_${control} SOURCES test_${control}.cpp LIBS tavpim QTEST)
endforeach()
movalo_add_test(NAME test_kit2Creation SOURCES test_kit2Creation.cpp LIBS tavpim QTEST)
