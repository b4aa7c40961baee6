// The table of cases of the quotation's number rules through the web page's script, the
// same one the browser loads: every line and offer total must be the database's.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const R = require(process.env.SCRIPT_COTACAO);
const casos = JSON.parse(readFileSync(process.env.CASOS_COTACAO, 'utf8'));
// The expected text with two places, as the script writes totals.
const esperado = (t) => R.plano(R.canonico(t), 2);

test('line totals', () => {
  for (const c of casos.total_linha) {
    const v = { q: R.canonico(c.q), p: R.canonico(c.p), tipo: c.tipo, icms: R.canonico(c.icms),
                ipi: R.canonico(c.ipi), st: R.canonico(c.st), desconto: R.canonico(c.desconto),
                acrescimo: R.canonico(c.acrescimo) };
    assert.equal(R.plano(R.totalLinha(v), 2), esperado(c.total), c.caso);
  }
});

test('offer totals', () => {
  for (const c of casos.total_oferta) {
    const o = { frete: R.canonico(c.frete), linhas: R.canonico(c.linhas), desconto: R.canonico(c.desconto),
                tipoDesconto: c.tipo_desconto, acrescimo: R.canonico(c.acrescimo), tipoAcrescimo: c.tipo_acrescimo };
    assert.equal(R.plano(R.totalOferta(o), 2), esperado(c.total), c.caso);
  }
});
