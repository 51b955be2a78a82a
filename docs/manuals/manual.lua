-- The first heading of a manual is its title: it and the text before the first chapter go on
-- the title page, ahead of the contents (the template prints them as "front").
function Pandoc(doc)
  local front, body, inFront = {}, {}, true
  for i, block in ipairs(doc.blocks) do
    if inFront and block.t == "Header" and block.level == 1 and i > 1 then
      inFront = false
    end
    if inFront then
      if block.t == "Header" then
        block.classes:insert("manual-title")
      end
      table.insert(front, block)
    else
      table.insert(body, block)
    end
  end
  if inFront then
    return doc
  end
  doc.meta.front = pandoc.MetaBlocks(front)
  doc.blocks = body
  return doc
end
