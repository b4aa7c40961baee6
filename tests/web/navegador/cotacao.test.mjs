// The supplier's web quotation in a real browser: the token service as the module calls
// it, the link opened, prices typed with totals following, a draft saved and reloaded,
// the offer finished and read back from the database, and the refusals (wrong token,
// closed offer, forged form, another participation's id, repeated guessing).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { chromium } from 'playwright-core';

const db = process.env.WEB_DB;
const [p1, p2, p3] = [process.env.WEB_P1, process.env.WEB_P2, process.env.WEB_P3];
const usuario = process.env.COMPRAS_USUARIO_PROCESSO_WEB;
const senha = process.env.COMPRAS_SENHA_PROCESSO_WEB;

function sql(texto) {
  return execFileSync('psql', ['-X', '-qAt', '-v', 'ON_ERROR_STOP=1', '-d', db, '-c', texto], { encoding: 'utf8' }).trim();
}
const [urlPagina, urlToken] = sql(`SELECT url_processo_web || '|' || url_criptografia_cotacao
                                     FROM orben_mat.parametro_materiais WHERE codigo_empresa = 901`).split('|');

// What the module does: GET the service's address + the participation id with its account.
async function pedeToken(id, credenciais = `${usuario}:${senha}`) {
  return fetch(urlToken + id, {
    headers: { Authorization: 'Basic ' + Buffer.from(credenciais).toString('base64'), Accept: 'text/html, */*' },
    redirect: 'manual',
  });
}
async function link(id) {
  const r = await pedeToken(id);
  assert.equal(r.status, 200);
  const corpo = await r.text();
  assert.match(corpo, /^"[A-Za-z0-9_-]{43}"$/);
  return urlPagina + corpo.slice(1, -1);
}

let browser;
before(async () => {
  browser = await chromium.launch({ executablePath: process.env.CHROMIUM, args: ['--no-sandbox'] });
});
after(async () => { await browser?.close(); });

async function pagina(idioma = 'pt-BR') {
  const contexto = await browser.newContext({ locale: idioma });
  const page = await contexto.newPage();
  page.on('dialog', (d) => d.accept());
  return page;
}

test('token service answers the module and refuses what it must', async () => {
  assert.equal((await pedeToken(p1, `${usuario}:errada`)).status, 401);
  assert.equal((await pedeToken(p1, `outro:${senha}`)).status, 401);
  assert.equal((await pedeToken('999999999')).status, 404);
  const a = await link(p1), b = await link(p1);
  assert.notEqual(a, b, 'every link is new');
});

test('a supplier types, saves a draft, comes back and finishes', async () => {
  const url = await link(p1);
  const page = await pagina();
  const resposta = await page.goto(url);
  assert.equal(resposta.status(), 200);
  assert.equal(await page.textContent('#fornecedor'), 'FORN UM');
  assert.equal(await page.textContent('.empresa'), 'COMPRAS TESTE UM LTDA');

  // 10 × 2,00 with ICMS 18 % and IPI 5 %: 24,60; 4 × 3,00 with 3 + 2 as amounts: 17,00; freight 50
  await page.fill('#q_9101', '10');
  await page.fill('#p_9101', '2,00');
  await page.fill('#icms_9101', '18');
  await page.fill('#ipi_9101', '5');
  await page.fill('#marca_9101', 'ACME');
  assert.equal(await page.textContent('#total_9101'), '24,60');
  await page.fill('#q_9102', '4');
  await page.fill('#p_9102', '3');
  await page.selectOption('#ti_9102', 'V');
  await page.fill('#icms_9102', '3');
  await page.fill('#ipi_9102', '2');
  assert.equal(await page.textContent('#total_9102'), '17,00');
  await page.selectOption('#tipo_frete', 'F');
  await page.fill('#valor_frete', '50');
  await page.selectOption('#condicao', '9402');
  await page.fill('#prazo_entrega', '12');
  await page.fill('#observacao', 'Entrega em <dois> lotes');
  assert.equal(await page.textContent('#total_itens'), '41,60');
  assert.equal(await page.textContent('#total_proposta'), '91,60');

  await Promise.all([page.waitForURL(/m=salvo/), page.click('#salvar')]);
  assert.match(await page.textContent('#aviso'), /Rascunho salvo/);
  await page.reload();
  assert.equal(await page.inputValue('#p_9101'), '2,00');
  assert.equal(await page.inputValue('#marca_9101'), 'ACME');
  assert.equal(await page.inputValue('#observacao'), 'Entrega em <dois> lotes');
  // the chosen condition grants 2 %: the stored offer carries that discount
  assert.equal(await page.textContent('#total_proposta'), '90,77');
  assert.equal(sql(`SELECT encerrada_web IS DISTINCT FROM 1 FROM orben_mat.cotacao_compra_fornecedor
                     WHERE id_cotacao_compra_fornecedor = ${p1}`), 't', 'a draft is not finished');

  // a typing mistake comes back with its message and nothing typed lost
  await page.fill('#p_9102', '3,x');
  await Promise.all([page.waitForNavigation(), page.click('#salvar')]);
  assert.ok(await page.isVisible('#erro_p_9102'));
  assert.equal(await page.inputValue('#p_9102'), '3,x');
  await page.fill('#p_9102', '3');

  await Promise.all([page.waitForURL(/m=finalizado/), page.click('#finalizar')]);
  assert.match(await page.textContent('#aviso'), /finalizada/);
  assert.ok(await page.isDisabled('#p_9101'), 'read-only once finished');
  assert.equal(await page.locator('#salvar').count(), 0);

  assert.equal(sql(`SELECT encerrada_web || ' ' || valor_total || ' ' || id_condicao_pagamento_compra || ' ' || prazo_entrega
                      FROM orben_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra_fornecedor = ${p1}`),
               '1 90.77 9402 12');
  assert.equal(sql(`SELECT string_agg(codigo_material || ':' || valor_total || ':' || tipo_imposto, ' ' ORDER BY codigo_material)
                      FROM orben_mat.cotacao_compra_material WHERE id_cotacao_compra_fornecedor = ${p1}`),
               '9101:24.60:P 9102:17.00:V');
  assert.equal(sql(`SELECT string_agg(DISTINCT l.usuario, ',') FROM orben_mat.cotacao_compra_material_log l
                      JOIN orben_mat.cotacao_compra_material m USING (id_cotacao_compra_material)
                     WHERE m.id_cotacao_compra_fornecedor = ${p1}`), 'ORBEN_WEB');
  await page.context().close();
});

test('the page speaks Spanish and English by the browser', async () => {
  const url = await link(p3);
  for (const [idioma, botao] of [['es-ES', 'Guardar borrador'], ['en-US', 'Save draft']]) {
    const page = await pagina(idioma);
    await page.goto(url);
    assert.equal((await page.textContent('#salvar')).trim(), botao);
    await page.context().close();
  }
});

test('the item table fits a 1366-pixel window', async () => {
  const url = await link(p3);
  const contexto = await browser.newContext({ locale: 'pt-BR', viewport: { width: 1366, height: 768 } });
  const page = await contexto.newPage();
  await page.goto(url);
  const [tabela, area, documento] = await page.evaluate(() => {
    const t = document.querySelector('#itens');
    return [t.scrollWidth, t.parentElement.clientWidth, document.documentElement.scrollWidth];
  });
  assert.ok(tabela <= area, `table ${tabela} px in ${area} px`);
  assert.ok(documento <= 1366, `page ${documento} px`);
  // the boxes still show a price as typed
  await page.fill('#p_9101', '1.234.567,89');
  const [visivel, inteiro] = await page.evaluate(() => {
    const e = document.querySelector('#p_9101');
    return [e.clientWidth, e.scrollWidth];
  });
  assert.ok(inteiro <= visivel, `price box ${visivel} px for ${inteiro} px`);
  await contexto.close();
});

test('an offer the buyer closes meanwhile is not written, and says so', async () => {
  const url = await link(p2);
  const page = await pagina();
  await page.goto(url);
  await page.fill('#p_9101', '1,50');
  sql(`UPDATE orben_mat.cotacao_compra_fornecedor SET encerrada = 1 WHERE id_cotacao_compra_fornecedor = ${p2}`);
  const r = await Promise.all([page.waitForNavigation(), page.click('#salvar')]);
  assert.equal(r[0].status(), 409);
  assert.match(await page.textContent('#somente-leitura'), /encerrou/);
  assert.equal(sql(`SELECT sum(valor_unitario) FROM orben_mat.cotacao_compra_material WHERE id_cotacao_compra_fornecedor = ${p2}`), '0');
  assert.equal((await pedeToken(p2)).status, 404, 'no new link for a closed offer');
  await page.context().close();
});

test('forms only count from the page itself, and only for the link\'s own offer', async () => {
  const url = await link(p3);
  const page = await pagina();
  await page.goto(url);
  // a form posted without the page's own field (as from another site) changes nothing
  const forjado = await page.request.post(url, { form: { acao: 'rascunho', q_9101: '1', p_9101: '9', ti_9101: 'P', tipo_frete: 'C' } });
  assert.equal(forjado.status(), 403);
  // another participation's id next to the page's fields is not read: the link decides
  await page.evaluate((outra) => {
    const f = document.getElementById('oferta');
    for (const [n, v] of [['id_cotacao_compra_fornecedor', outra], ['q_9999', '5']]) {
      const i = document.createElement('input');
      i.type = 'hidden'; i.name = n; i.value = v;
      f.appendChild(i);
    }
  }, p2);
  await page.fill('#p_9101', '7');
  await Promise.all([page.waitForURL(/m=salvo/), page.click('#salvar')]);
  assert.equal(sql(`SELECT string_agg(id_cotacao_compra_fornecedor || ':' || valor_unitario, ' ' ORDER BY id_cotacao_compra_fornecedor)
                      FROM orben_mat.cotacao_compra_material WHERE codigo_material = 9101
                       AND id_cotacao_compra_fornecedor IN (${p2}, ${p3})`), `${p2}:0 ${p3}:7`);
  await page.context().close();
});

test('an attachment of an accepted kind is stored; others are refused', async () => {
  const url = await link(p3);
  const page = await pagina();
  await page.goto(url);
  await page.setInputFiles('#arquivo', { name: 'proposta.pdf', mimeType: 'application/pdf', buffer: Buffer.from('%PDF-1.4\n%%EOF\n') });
  await Promise.all([page.waitForURL(/m=anexo/), page.click('#anexar')]);
  assert.equal(await page.textContent('#nome_anexo'), 'proposta.pdf');
  await page.setInputFiles('#arquivo', { name: 'virus.pdf', mimeType: 'application/pdf', buffer: Buffer.from('MZ\x90\x00') });
  await Promise.all([page.waitForNavigation(), page.click('#anexar')]);
  assert.match(await page.textContent('#aviso'), /Tipo de arquivo/);
  assert.equal(sql(`SELECT nome_anexo || ' ' || octet_length(anexo) FROM orben_mat.cotacao_compra_fornecedor
                     WHERE id_cotacao_compra_fornecedor = ${p3}`), 'proposta.pdf 15');
  await page.context().close();
});

test('a wrong token gets one plain page, and guessing is held off', async () => {
  const bom = await link(p3);
  const page = await pagina();
  const r = await page.goto(urlPagina + 'A'.repeat(43));
  assert.equal(r.status(), 404);
  const corpo = await page.textContent('body');
  assert.match(corpo, /Link inválido/);
  assert.ok(!corpo.includes('COMPRAS TESTE') && !corpo.includes('FORN'), 'tells nothing of any quotation');
  assert.equal((await page.goto(urlPagina + '../etc/passwd')).status(), 404);
  let ultimo = 0;
  for (let k = 0; k < 12; ++k) ultimo = (await page.goto(urlPagina + 'B'.repeat(42) + k % 10)).status();
  assert.equal(ultimo, 429);
  // from then on even a good link from that address waits
  assert.equal((await page.goto(bom)).status(), 429);
  await page.context().close();
});
