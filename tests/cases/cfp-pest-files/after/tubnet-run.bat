@echo off
rem The model's run for PEST, written by tubnet-cfp: the outputs of the last
rem run go first, so that a run that fails leaves none to pass for its own.
cd /d "%~dp0"
del /q TUBNET_FIT.CSV "karst.lst" 2>nul
"mf-owhm" "karst.nam" || exit /b 1
tubnet-view --results "karst.lst" --model "karst.nam" --nodes "nodes.csv" --traces "passages.geojson" --observed "gauge.csv" --start "2024-04-30" || exit /b 1
