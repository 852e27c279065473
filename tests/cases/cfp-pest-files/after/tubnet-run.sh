#!/bin/sh
# The model's run for PEST, written by tubnet-cfp: the outputs of the last run
# go first, so that a run that fails leaves none to pass for its own.
cd "$(dirname "$0")" || exit 1
rm -f TUBNET_FIT.CSV 'karst.lst'
'mf-owhm' 'karst.nam' || exit 1
tubnet-view --results 'karst.lst' --model 'karst.nam' --nodes 'nodes.csv' --traces 'passages.geojson' --observed 'gauge.csv' --start '2024-04-30' || exit 1
